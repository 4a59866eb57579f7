// The page's side of backends/web/WebBridge.h: each function hands over to the page's runtime
// (window.Partida, page/partida.js). Texts going back to C++ are malloc'd UTF-8.
mergeInto(LibraryManager.library, {
  $partidaText: function (text) {
    return text === null || text === undefined ? 0 : allocateUTF8(String(text));
  },

  partida_js_started: function (program, loop) {
    Partida.started(Module, program, loop);
  },

  partida_js_log: function (level, text) {
    Partida.log(level, UTF8ToString(text));
  },

  partida_js_page_parameter__deps: ['$partidaText'],
  partida_js_page_parameter: function (name) {
    return partidaText(new URLSearchParams(location.search).get(UTF8ToString(name)));
  },

  partida_js_now: function () {
    return Date.now();
  },

  partida_js_request_frame: function () {
    Partida.requestFrame();
  },

  partida_js_draw: function (commands, commandCount, runs, runCount, text, textBytes) {
    Partida.renderer.draw(
      HEAPF32.subarray(commands >> 2, (commands >> 2) + commandCount * 32),
      HEAPF32.subarray(runs >> 2, (runs >> 2) + runCount * 9),
      HEAPU8.subarray(text, text + textBytes));
  },

  partida_js_picture: function (id, file, svg) {
    Partida.renderer.picture(id, UTF8ToString(file), svg !== 0);
  },

  partida_js_focus: function (focused, x, y, width, height, text, caretByte) {
    Partida.input.focus(focused !== 0, {x: x, y: y, width: width, height: height},
                        UTF8ToString(text), caretByte);
  },

  partida_js_storage_get__deps: ['$partidaText'],
  partida_js_storage_get: function (key) {
    try {
      return partidaText(localStorage.getItem(UTF8ToString(key)));
    } catch (error) {
      return 0;
    }
  },

  partida_js_storage_set__deps: ['$partidaText'],
  partida_js_storage_set: function (key, value) {
    const name = UTF8ToString(key);
    try {
      localStorage.setItem(name, UTF8ToString(value));
      return 0;
    } catch (error) {
      Partida.storageRefused(name);
      return partidaText(error.name + ': ' + error.message);
    }
  },

  partida_js_storage_remove: function (key) {
    try {
      localStorage.removeItem(UTF8ToString(key));
    } catch (error) {
      // Storage turned off: there is nothing to remove.
    }
  },

  partida_js_sound: function (file) {
    Partida.audio.play(UTF8ToString(file));
  },

  partida_js_text_height: function (command, runs, runCount, text, textBytes, width) {
    return Partida.renderer.textHeight(
      HEAPF32.subarray(command >> 2, (command >> 2) + 32),
      HEAPF32.subarray(runs >> 2, (runs >> 2) + runCount * 9),
      HEAPU8.subarray(text, text + textBytes), width);
  },

  partida_js_open_url: function (url) {
    const link = UTF8ToString(url);
    // A mail link goes to the mail program; it would leave an empty tab behind.
    if (/^mailto:/i.test(link)) {
      window.location.href = link;
      return;
    }
    window.open(link, '_blank', 'noopener,noreferrer');
  },

  partida_js_vibrate: function (milliseconds) {
    if (typeof navigator.vibrate !== 'function') return 0;
    navigator.vibrate(milliseconds);
    return 1;
  },

  partida_js_case__deps: ['$partidaText'],
  partida_js_case: function (text, upper) {
    return partidaText(Partida.mapCase(UTF8ToString(text), upper !== 0));
  },

  partida_js_grapheme: function (text, at, forward) {
    var string = UTF8ToString(text);
    var pieces = typeof Intl !== 'undefined' && Intl.Segmenter
        ? Array.from(new Intl.Segmenter(undefined, {granularity: 'grapheme'}).segment(string),
                     function (piece) { return piece.segment; })
        : Array.from(string);
    var encoder = new TextEncoder();
    var bounds = [0];
    for (var i = 0; i < pieces.length; i++)
      bounds.push(bounds[bounds.length - 1] + encoder.encode(pieces[i]).length);
    if (forward) {
      for (var j = 0; j < bounds.length; j++) if (bounds[j] > at) return bounds[j];
      return bounds[bounds.length - 1];
    }
    for (var k = bounds.length - 1; k >= 0; k--) if (bounds[k] < at) return bounds[k];
    return 0;
  },

  partida_js_fetch: function (request, url, timeoutMilliseconds, maxBytes) {
    Partida.fetchText(UTF8ToString(url), timeoutMilliseconds, maxBytes).then(
      function (body) {
        Module.ccall('partida_fetch_done', null, ['number', 'number', 'string', 'string'],
                     [request, 1, body, '']);
      },
      function (reason) {
        Module.ccall('partida_fetch_done', null, ['number', 'number', 'string', 'string'],
                     [request, 0, '', String(reason)]);
      });
  },
});
