// The page's runtime: unpacks the content, sizes the canvas, draws the frames the program
// hands over, turns the browser's pointer, wheel, keys and typing into the game's input, and
// keeps the hidden text field that brings up a phone's keyboard. The program (partida_web.js)
// reaches it through backends/web/web_library.js.
'use strict';

(function () {
  const CANVAS_WIDTH = 1080;
  const CANVAS_HEIGHT = 1920;
  const COMMAND_FLOATS = 32;
  const RUN_FLOATS = 9;
  const KEY = {Backspace: 0, Delete: 1, Left: 2, Right: 3, Home: 4, End: 5, Enter: 6, Back: 7};
  const FAMILIES = ['"Partida Body", sans-serif', '"Partida Title", sans-serif'];
  // A dragging finger or mouse moves only while pressed, as on the desktop.
  const PRIMARY_BUTTON = 0;

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', {alpha: false});
  const field = document.getElementById('field');
  const params = new URLSearchParams(location.search);

  const Partida = {
    frames: 0,
    firstFrameMs: null,
    ready: false,
    failed: null,
    logs: [],
  };
  window.Partida = Partida;

  // ---- The viewport: the 1080 x 1920 canvas scaled to fit whole, centred, in device pixels.

  const view = {pixelWidth: 1, pixelHeight: 1, ratio: 1, scale: 1, offsetX: 0, offsetY: 0};

  function fitView() {
    const ratio = window.devicePixelRatio || 1;
    const cssWidth = window.innerWidth;
    const cssHeight = window.innerHeight;
    view.ratio = ratio;
    view.pixelWidth = Math.max(1, Math.round(cssWidth * ratio));
    view.pixelHeight = Math.max(1, Math.round(cssHeight * ratio));
    view.scale = Math.min(view.pixelWidth / CANVAS_WIDTH, view.pixelHeight / CANVAS_HEIGHT);
    // Whole-pixel offsets keep text crisp and the bars even.
    view.offsetX = Math.floor((view.pixelWidth - CANVAS_WIDTH * view.scale) / 2);
    view.offsetY = Math.floor((view.pixelHeight - CANVAS_HEIGHT * view.scale) / 2);
    canvas.width = view.pixelWidth;
    canvas.height = view.pixelHeight;
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
  }

  function toPixels(x, y, width, height) {
    return {
      x: view.offsetX + x * view.scale,
      y: view.offsetY + y * view.scale,
      width: width * view.scale,
      height: height * view.scale,
    };
  }

  function toCanvas(clientX, clientY) {
    const box = canvas.getBoundingClientRect();
    return {
      x: ((clientX - box.left) * view.ratio - view.offsetX) / view.scale,
      y: ((clientY - box.top) * view.ratio - view.offsetY) / view.scale,
    };
  }

  // The insets the page keeps clear (a notch, a home bar), in device pixels.
  function safeInsets() {
    const probe = document.getElementById('safe-area');
    const style = getComputedStyle(probe);
    const inset = (side) => (parseFloat(style['padding' + side]) || 0) * view.ratio;
    return {top: inset('Top'), right: inset('Right'), bottom: inset('Bottom'), left: inset('Left')};
  }

  // ---- Fonts: the same files as the desktop, with their metrics as the desktop reads them.

  let fontMetrics = null;
  const fontCache = new Map();

  function fontFor(face, bold, italic, pixels) {
    const key = face + '|' + bold + '|' + italic + '|' + pixels;
    let font = fontCache.get(key);
    if (font) return font;
    const styles = fontMetrics[face === 1 ? 'title' : 'body'];
    const style = (bold ? 'bold' : 'regular') + (italic ? 'Italic' : '');
    const m = styles[style] || styles[bold ? 'bold' : 'regular'] || styles.regular;
    const scaled = (units) => Math.ceil((units * pixels) / m.unitsPerEm - 1e-7);
    const ascent = scaled(m.ascender);
    const descent = -scaled(m.descender);
    font = {
      css: (italic ? 'italic ' : '') + (bold ? '700 ' : '400 ') + pixels + 'px ' + FAMILIES[face],
      ascent: ascent,
      descent: descent,
      height: scaled(m.ascender - m.descender),
      lineSkip: scaled(m.ascender - m.descender + m.lineGap),
      widths: new Map(),
    };
    fontCache.set(key, font);
    return font;
  }

  function measure(font, text) {
    if (!text) return 0;
    let width = font.widths.get(text);
    if (width !== undefined) return width;
    context.font = font.css;
    width = context.measureText(text.replace(/\t/g, ' ')).width;
    if (font.widths.size > 4000) font.widths.clear();
    font.widths.set(text, width);
    return width;
  }

  // ---- Text layout: the desktop's rules (backends/sdl/TextLayouter) over the browser's fonts.

  const WORD = 0;
  const SPACE = 1;
  const BREAK = 2;

  function utf8Length(codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
  }

  // The UTF-16 index of a byte offset into the text (at a character's start at most).
  function indexOfByte(text, byteOffset) {
    let bytes = 0;
    let index = 0;
    for (const character of text) {
      const length = utf8Length(character.codePointAt(0));
      if (bytes + length > byteOffset) break;
      bytes += length;
      index += character.length;
    }
    return index;
  }

  function layoutText(command) {
    const state = {
      command: command,
      text: command.runs.map((run) => run.text).join(''),
      runStarts: [],
      boxWidth: command.boxWidth,
      boxHeight: command.boxHeight,
    };
    let start = 0;
    for (const run of command.runs) {
      state.runStarts.push(start);
      start += run.text.length;
    }
    state.runStarts.push(start);
    const scale = command.scale;
    state.basePixels = Math.max(1, Math.round(command.fontSize * scale));
    const minPixels = Math.max(1, Math.round(command.minFontSize * scale));
    const cuts = command.ellipsis && !command.wrap;
    let out = layoutAt(state, state.basePixels);
    if (out.fits) return out;
    if (command.minFontSize <= 0 || minPixels >= state.basePixels) {
      return cuts ? ellipsize(state, state.basePixels) : out;
    }
    // Fitting grows with the size, so the largest size that fits is found by halving.
    let low = minPixels;
    let high = state.basePixels - 1;
    let best = minPixels;
    while (low <= high) {
      const middle = Math.floor((low + high) / 2);
      out = layoutAt(state, middle);
      if (out.fits) {
        best = middle;
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    if (out.pixelSize !== best) out = layoutAt(state, best);
    return cuts && !out.fits ? ellipsize(state, best) : out;
  }

  // The longest start of the text, whole characters, that fits with "…" after it.
  function ellipsize(state, pixels) {
    const full = state.text;
    const fullStarts = state.runStarts.slice();
    if (!full) return layoutAt(state, pixels);
    const cuts = [0];
    let at = 0;
    for (const character of full) {
      at += character.length;
      cuts.push(at);
    }
    // Fitting shrinks with the text kept, so the longest cut that fits is found by halving.
    let low = 0;
    let high = cuts.length - 2;
    while (low < high) {
      const middle = Math.floor((low + high + 1) / 2);
      cutText(state, full, fullStarts, cuts[middle]);
      if (layoutAt(state, pixels).fits) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    cutText(state, full, fullStarts, cuts[low]);
    return layoutAt(state, pixels);
  }

  // Keeps the first `length` of the text, then "…" in the run where the cut falls.
  function cutText(state, full, fullStarts, length) {
    // Spaces before the cut would stand between the text and the mark.
    while (length > 0 && full[length - 1] === ' ') --length;
    state.text = full.slice(0, length) + '…';
    // Runs after the cut are left empty.
    state.runStarts = fullStarts.map((start) => (start > length ? state.text.length : start));
    state.runStarts[state.runStarts.length - 1] = state.text.length;
  }

  function runPixels(state, run, pixels) {
    if (run.size <= 0) return pixels;
    const shrink = pixels / state.basePixels;
    return Math.max(1, Math.round(run.size * state.command.scale * shrink));
  }

  function layoutAt(state, pixels) {
    const out = {pieces: [], pixelSize: pixels, fits: true, caret: null};
    buildAtoms(state, pixels);
    breakLines(state);
    place(state, out, pixels);
    return out;
  }

  function buildAtoms(state, pixels) {
    const atoms = [];
    const command = state.command;
    command.runs.forEach((run, r) => {
      const font = fontFor(command.font, run.bold, run.italic, runPixels(state, run, pixels));
      let i = state.runStarts[r];
      for (const character of state.text.slice(state.runStarts[r], state.runStarts[r + 1])) {
        const next = i + character.length;
        if (character === '\r') {
          i = next;
          continue;
        }
        const kind = character === '\n' ? BREAK : character === ' ' || character === '\t' ? SPACE : WORD;
        const last = atoms[atoms.length - 1];
        if (kind !== BREAK && last && last.run === r && last.kind === kind && last.end === i) {
          last.end = next;
        } else {
          atoms.push({run: r, kind: kind, font: font, begin: i, end: next, width: 0});
        }
        i = next;
      }
    });
    for (const atom of atoms) {
      if (atom.kind !== BREAK) atom.width = measure(atom.font, state.text.slice(atom.begin, atom.end));
    }
    state.atoms = atoms;
  }

  function newLine(state, first) {
    state.lines.push({atoms: [], first: first, width: 0});
  }

  function currentLine(state) {
    return state.lines[state.lines.length - 1];
  }

  function breakLines(state) {
    const atoms = state.atoms;
    const wrap = state.command.wrap;
    state.lines = [];
    state.splitWord = false;
    newLine(state, 0);
    let pending = [];
    const placePending = () => {
      for (const space of pending) {
        currentLine(state).atoms.push(space);
        currentLine(state).width += space.width;
      }
      pending = [];
    };
    for (let i = 0; i < atoms.length;) {
      const atom = atoms[i];
      if (atom.kind === BREAK) {
        pending = [];
        newLine(state, atom.end);
        ++i;
        continue;
      }
      if (atom.kind === SPACE) {
        pending.push(atom);
        ++i;
        continue;
      }
      const end = wordEnd(state, i);
      let wordWidth = 0;
      for (let k = i; k < end; ++k) wordWidth += atoms[k].width;
      let spaceWidth = 0;
      for (const space of pending) spaceWidth += space.width;
      const line = currentLine(state);
      if (wrap && line.atoms.length > 0 && line.width + spaceWidth + wordWidth > state.boxWidth) {
        pending = [];
        newLine(state, atom.begin);
      }
      placePending();
      if (wrap && currentLine(state).width + wordWidth > state.boxWidth) {
        splitWord(state, i, end);
      } else {
        for (let k = i; k < end; ++k) {
          currentLine(state).atoms.push(atoms[k]);
          currentLine(state).width += atoms[k].width;
        }
      }
      i = end;
    }
    placePending();
  }

  // French sets a space before ":;!?»" and after "«"; a line never breaks at that space.
  function wordEnd(state, first) {
    const atoms = state.atoms;
    let end = first;
    while (end < atoms.length && atoms[end].kind === WORD) ++end;
    let next = end;
    while (next < atoms.length && atoms[next].kind === SPACE) ++next;
    const spaced = next > end && next < atoms.length && atoms[next].kind === WORD;
    if (!spaced) return end;
    const lastWord = state.text.slice(atoms[end - 1].begin, atoms[end - 1].end);
    const nextWord = state.text.slice(atoms[next].begin, atoms[next].end);
    if (/^[:;!?»]/.test(nextWord) || lastWord.endsWith('«')) return wordEnd(state, next);
    return end;
  }

  function splitWord(state, first, last) {
    state.splitWord = true;
    const boxWidth = Math.floor(state.boxWidth);
    for (let k = first; k < last; ++k) {
      const rest = Object.assign({}, state.atoms[k]);
      while (rest.begin < rest.end) {
        const available = boxWidth - currentLine(state).width;
        if (rest.width <= available) {
          currentLine(state).atoms.push(rest);
          currentLine(state).width += rest.width;
          break;
        }
        const characters = Array.from(state.text.slice(rest.begin, rest.end));
        let count = 0;
        let prefix = '';
        while (count < characters.length) {
          const longer = prefix + characters[count];
          if (measure(rest.font, longer) > Math.max(available, 0)) break;
          prefix = longer;
          ++count;
        }
        if (count === 0 && currentLine(state).atoms.length > 0) {
          newLine(state, rest.begin);
          continue;
        }
        // At least one character per line, or a narrow box would never end.
        const headText = characters.slice(0, Math.max(count, 1)).join('');
        const head = Object.assign({}, rest, {end: rest.begin + headText.length});
        head.width = measure(head.font, headText);
        currentLine(state).atoms.push(head);
        currentLine(state).width += head.width;
        rest.begin = head.end;
        rest.width = measure(rest.font, state.text.slice(rest.begin, rest.end));
        if (rest.begin < rest.end) newLine(state, rest.begin);
      }
    }
  }

  function place(state, out, pixels) {
    const command = state.command;
    const plain = fontFor(command.font, false, false, pixels);
    const boxes = [];
    let total = 0;
    let widest = 0;
    for (const line of state.lines) {
      const box = {first: out.pieces.length, end: 0, top: 0, left: 0, width: 0, ascent: 0, height: 0};
      for (const atom of line.atoms) {
        const last = out.pieces[out.pieces.length - 1];
        if (out.pieces.length > box.first && last.run === atom.run && last.font === atom.font &&
            last.end === atom.begin) {
          last.end = atom.end;
        } else {
          out.pieces.push({run: atom.run, font: atom.font, begin: atom.begin, end: atom.end});
        }
      }
      box.end = out.pieces.length;
      let descent = 0;
      let skip = 0;
      for (let p = box.first; p < box.end; ++p) {
        const piece = out.pieces[p];
        piece.text = state.text.slice(piece.begin, piece.end).replace(/\t/g, ' ');
        piece.width = measure(piece.font, piece.text);
        piece.x = box.width;
        box.width += piece.width;
        box.ascent = Math.max(box.ascent, piece.font.ascent);
        descent = Math.max(descent, piece.font.descent);
        skip = Math.max(skip, piece.font.lineSkip);
      }
      if (box.first === box.end) {
        box.ascent = plain.ascent;
        descent = plain.descent;
        skip = plain.lineSkip;
      }
      box.height = box.ascent + descent;
      box.top = total;
      total += Math.max(skip, box.height) * command.lineSpacing;
      widest = Math.max(widest, Math.floor(box.width));
      boxes.push(box);
    }
    let offsetY = 0;
    if (command.verticalAlign === 1) offsetY = (state.boxHeight - total) / 2;
    if (command.verticalAlign === 2) offsetY = state.boxHeight - total;
    for (const box of boxes) {
      if (command.horizontalAlign === 1) box.left = (state.boxWidth - box.width) / 2;
      if (command.horizontalAlign === 2) box.left = state.boxWidth - box.width;
      box.top += offsetY;
      for (let p = box.first; p < box.end; ++p) {
        const piece = out.pieces[p];
        piece.x += box.left;
        piece.y = box.top + box.ascent - piece.font.ascent;
      }
    }
    out.fits = !state.splitWord && widest <= state.boxWidth + 1 && total <= state.boxHeight + 1;
    if (command.caretIndex >= 0) out.caret = placeCaret(state, out, boxes);
  }

  function placeCaret(state, out, boxes) {
    const caret = Math.min(state.command.caretIndex, state.text.length);
    let line = 0;
    while (line + 1 < state.lines.length && state.lines[line + 1].first <= caret) ++line;
    const box = boxes[line];
    let x = box.left;
    for (let p = box.first; p < box.end; ++p) {
      const piece = out.pieces[p];
      if (piece.begin >= caret) break;
      if (piece.end <= caret) {
        x = piece.x + piece.width;
        continue;
      }
      x = piece.x + measure(piece.font, state.text.slice(piece.begin, caret));
      break;
    }
    return {x: x, y: box.top, height: box.height};
  }

  const layouts = new Map();

  function cachedLayout(command) {
    const key = JSON.stringify([command.runs, command.font, command.fontSize, command.minFontSize,
      command.horizontalAlign, command.verticalAlign, command.wrap, command.lineSpacing,
      command.ellipsis, command.caretIndex, command.scale, command.boxWidth, command.boxHeight]);
    let layout = layouts.get(key);
    if (!layout) {
      if (layouts.size > 3000) layouts.clear();
      layout = layoutText(command);
      layouts.set(key, layout);
    }
    return layout;
  }

  // ---- Pictures: decoded once, rastered per quarter-octave size step and tint.

  const pictures = [];
  const rasters = new Map();
  let drawIndex = 0;

  function rasterWidth(width) {
    const clamped = Math.min(Math.max(width, 8), 4096);
    const steps = Math.ceil(Math.log2(clamped) * 4 - 1e-4);
    return Math.min(4096, Math.ceil(Math.pow(2, steps / 4)));
  }

  function addPicture(id, file, svg) {
    const picture = {image: null, svg: svg, file: file, failed: false};
    pictures[id] = picture;
    let bytes;
    try {
      bytes = Module.FS.readFile(file);
    } catch (error) {
      picture.failed = true;
      Partida.log(2, '[error] Picture could not be drawn: ' + file + ': ' + error);
      return;
    }
    const url = URL.createObjectURL(new Blob([bytes], {type: svg ? 'image/svg+xml' : 'image/png'}));
    const image = new Image();
    image.onload = () => {
      picture.image = image;
      redraw();
    };
    image.onerror = () => {
      picture.failed = true;
      Partida.log(2, '[error] Picture could not be drawn: ' + file);
    };
    image.src = url;
  }

  function tinted(id, picture, width, height, tint) {
    const natural = picture.image.naturalWidth || 1;
    const aspect = natural / Math.max(picture.image.naturalHeight || 1, 1);
    let w = natural;
    let h = picture.image.naturalHeight || 1;
    if (picture.svg) {
      w = rasterWidth(Math.max(width, height * aspect));
      h = Math.max(1, Math.round(w / aspect));
    }
    const white = tint[0] >= 1 && tint[1] >= 1 && tint[2] >= 1;
    const key = id + '|' + w + '|' + (white ? '' : tint.join(','));
    let raster = rasters.get(key);
    if (!raster) {
      raster = {canvas: document.createElement('canvas'), used: 0};
      raster.canvas.width = w;
      raster.canvas.height = h;
      const target = raster.canvas.getContext('2d', {willReadFrequently: !white});
      target.drawImage(picture.image, 0, 0, w, h);
      if (!white) {
        const pixels = target.getImageData(0, 0, w, h);
        const data = pixels.data;
        for (let i = 0; i < data.length; i += 4) {
          data[i] = data[i] * tint[0];
          data[i + 1] = data[i + 1] * tint[1];
          data[i + 2] = data[i + 2] * tint[2];
        }
        target.putImageData(pixels, 0, 0);
      }
      rasters.set(key, raster);
    }
    raster.used = drawIndex;
    return raster.canvas;
  }

  function dropUnusedRasters() {
    // Rasters not drawn for a few hundred frames go, as the desktop's textures do.
    if (drawIndex % 120 !== 0) return;
    for (const [key, raster] of rasters) {
      if (drawIndex - raster.used > 600) rasters.delete(key);
    }
  }

  // ---- Drawing a frame.

  function channel(value) {
    return Math.round(Math.min(Math.max(value, 0), 1) * 255);
  }

  function rgba(r, g, b, a) {
    return 'rgba(' + channel(r) + ',' + channel(g) + ',' + channel(b) + ',' + channel(a) / 255 + ')';
  }

  function readCommand(commands, i) {
    const at = i * COMMAND_FLOATS;
    return {
      kind: commands[at],
      x: commands[at + 1], y: commands[at + 2], width: commands[at + 3], height: commands[at + 4],
      rotation: commands[at + 5], pivotX: commands[at + 6], pivotY: commands[at + 7],
      opacity: commands[at + 8],
      color: [commands[at + 9], commands[at + 10], commands[at + 11], commands[at + 12]],
      picture: commands[at + 13],
      fill: Math.min(Math.max(commands[at + 14], 0), 1),
      preserveAspect: commands[at + 15] !== 0,
      cornerRadius: commands[at + 16],
      firstRun: commands[at + 17], runCount: commands[at + 18],
      font: commands[at + 19], fontSize: commands[at + 20], minFontSize: commands[at + 21],
      horizontalAlign: commands[at + 22], verticalAlign: commands[at + 23],
      wrap: commands[at + 24] !== 0, lineSpacing: commands[at + 25], caretByte: commands[at + 26],
      caretColor: [commands[at + 27], commands[at + 28], commands[at + 29], commands[at + 30]],
      ellipsis: commands[at + 31] !== 0,
    };
  }

  const decoder = new TextDecoder('utf-8');

  function readRuns(command, runs, bytes) {
    const list = [];
    for (let r = 0; r < command.runCount; ++r) {
      const at = (command.firstRun + r) * RUN_FLOATS;
      const start = runs[at];
      list.push({
        text: decoder.decode(bytes.subarray(start, start + runs[at + 1])),
        bold: runs[at + 2] !== 0,
        italic: runs[at + 3] !== 0,
        color: [runs[at + 4], runs[at + 5], runs[at + 6], runs[at + 7]],
        size: runs[at + 8],
      });
    }
    return list;
  }

  function withRotation(command, pixels, draw) {
    if (command.rotation === 0) {
      draw();
      return;
    }
    const pivotX = pixels.x + command.pivotX * pixels.width;
    const pivotY = pixels.y + command.pivotY * pixels.height;
    context.save();
    context.translate(pivotX, pivotY);
    context.rotate((command.rotation * Math.PI) / 180);
    context.translate(-pivotX, -pivotY);
    draw();
    context.restore();
  }

  let clips = [];

  function pushClip(pixels) {
    // Edges round to the nearest pixel line, so content that starts where a clip ends (the
    // next page of a carousel) never shows a column of itself.
    const outer = clips[clips.length - 1];
    const left = Math.max(outer.x, Math.round(pixels.x));
    const top = Math.max(outer.y, Math.round(pixels.y));
    const right = Math.min(outer.x + outer.width, Math.round(pixels.x + pixels.width));
    const bottom = Math.min(outer.y + outer.height, Math.round(pixels.y + pixels.height));
    const clip = {x: left, y: top, width: Math.max(0, right - left), height: Math.max(0, bottom - top)};
    clips.push(clip);
    context.save();
    context.beginPath();
    context.rect(clip.x, clip.y, clip.width, clip.height);
    context.clip();
  }

  function popClip() {
    // An unmatched pop would lift the canvas clip itself.
    if (clips.length <= 1) return;
    clips.pop();
    context.restore();
  }

  function clippedAway() {
    const clip = clips[clips.length - 1];
    return clip.width <= 0 || clip.height <= 0;
  }

  // A plain colour over the whole canvas, outside any clip, is a screen's backdrop or a popup's
  // dimming: it runs on into the bars, so a window of another shape keeps the screen's colours.
  function isBackdrop(command) {
    return command.picture < 0 && command.cornerRadius <= 0 && command.rotation === 0 &&
      command.fill >= 1 && clips.length === 1 && command.x <= 0 && command.y <= 0 &&
      command.x + command.width >= CANVAS_WIDTH && command.y + command.height >= CANVAS_HEIGHT;
  }

  function roundedPath(pixels, radius) {
    context.beginPath();
    if (radius <= 0.5) {
      context.rect(pixels.x, pixels.y, pixels.width, pixels.height);
      return;
    }
    const right = pixels.x + pixels.width;
    const bottom = pixels.y + pixels.height;
    context.moveTo(pixels.x + radius, pixels.y);
    context.arcTo(right, pixels.y, right, bottom, radius);
    context.arcTo(right, bottom, pixels.x, bottom, radius);
    context.arcTo(pixels.x, bottom, pixels.x, pixels.y, radius);
    context.arcTo(pixels.x, pixels.y, right, pixels.y, radius);
    context.closePath();
  }

  function fitPicture(command, pixels, image) {
    const width = image.naturalWidth;
    const height = image.naturalHeight;
    if (!command.preserveAspect || width <= 0 || height <= 0 || pixels.height <= 0) return pixels;
    const aspect = width / height;
    const fitted = Object.assign({}, pixels);
    if (pixels.width / pixels.height > aspect) {
      fitted.width = pixels.height * aspect;
      fitted.x += (pixels.width - fitted.width) / 2;
    } else {
      fitted.height = pixels.width / aspect;
      fitted.y += (pixels.height - fitted.height) / 2;
    }
    return fitted;
  }

  function drawImage(command) {
    const pixels = toPixels(command.x, command.y, command.width, command.height);
    const color = command.color;
    const alpha = color[3] * command.opacity;
    if (alpha <= 0 || command.fill <= 0) return;
    if (isBackdrop(command)) {
      context.restore();
      context.fillStyle = rgba(color[0], color[1], color[2], alpha);
      context.fillRect(0, 0, view.pixelWidth, view.pixelHeight);
      context.save();
      const base = clips[0];
      context.beginPath();
      context.rect(base.x, base.y, base.width, base.height);
      context.clip();
      return;
    }
    if (command.picture < 0) {
      const radius = Math.min(command.cornerRadius * view.scale, pixels.width / 2, pixels.height / 2);
      context.fillStyle = rgba(color[0], color[1], color[2], alpha);
      if (command.fill < 1) {
        pushClip({x: pixels.x, y: pixels.y, width: pixels.width * command.fill, height: pixels.height});
      }
      withRotation(command, pixels, () => {
        roundedPath(pixels, Math.max(radius, 0));
        context.fill();
      });
      if (command.fill < 1) popClip();
      return;
    }
    const picture = pictures[command.picture];
    if (!picture || !picture.image) return;
    const target = fitPicture(command, pixels, picture.image);
    const raster = tinted(command.picture, picture, target.width, target.height, color);
    context.globalAlpha = Math.min(alpha, 1);
    withRotation(command, pixels, () => {
      if (command.fill >= 1) {
        context.drawImage(raster, target.x, target.y, target.width, target.height);
        return;
      }
      const sourceWidth = Math.max(1, Math.round(raster.width * command.fill));
      context.drawImage(raster, 0, 0, sourceWidth, raster.height, target.x, target.y,
                        target.width * command.fill, target.height);
    });
    context.globalAlpha = 1;
  }

  function drawText(command, runs, bytes) {
    if (command.runCount <= 0) return;
    const pixels = toPixels(command.x, command.y, command.width, command.height);
    command.runs = readRuns(command, runs, bytes);
    command.scale = view.scale;
    command.boxWidth = Math.max(1, Math.round(pixels.width));
    command.boxHeight = Math.max(1, Math.round(pixels.height));
    command.caretIndex = command.caretByte >= 0 ?
      indexOfByte(command.runs.map((run) => run.text).join(''), command.caretByte) : -1;
    const layout = cachedLayout(command);
    const originX = Math.round(pixels.x);
    const originY = Math.round(pixels.y);
    const color = command.color;
    const opacity = color[3] * command.opacity;
    withRotation(command, pixels, () => {
      context.textBaseline = 'alphabetic';
      for (const piece of layout.pieces) {
        const run = command.runs[Math.min(piece.run, command.runs.length - 1)].color;
        context.font = piece.font.css;
        context.fillStyle = rgba(run[0] * color[0], run[1] * color[1], run[2] * color[2],
                                 run[3] * opacity);
        context.fillText(piece.text, originX + Math.round(piece.x),
                         originY + Math.round(piece.y) + piece.font.ascent);
      }
      if (!layout.caret) return;
      const caret = command.caretColor;
      context.fillStyle = rgba(caret[0], caret[1], caret[2], caret[3] * command.opacity);
      const width = Math.max(2, Math.round(4 * view.scale));
      context.fillRect(originX + Math.round(layout.caret.x - width / 2),
                       originY + Math.round(layout.caret.y), width, layout.caret.height);
    });
  }

  let lastFrame = null;

  function draw(commands, runs, bytes) {
    // Kept until the next frame: a picture or a font that arrives draws it again.
    lastFrame = {commands: commands.slice(), runs: runs.slice(), bytes: bytes.slice()};
    paint(lastFrame);
    if (Partida.firstFrameMs === null) {
      Partida.firstFrameMs = performance.now();
      Partida.log(0, '[info] First frame drawn after ' + Math.round(Partida.firstFrameMs) + ' ms');
    }
  }

  function paint(frame) {
    ++drawIndex;
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha = 1;
    context.fillStyle = '#000';
    context.fillRect(0, 0, view.pixelWidth, view.pixelHeight);
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
    const canvasPixels = toPixels(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT);
    clips = [{
      x: Math.round(canvasPixels.x), y: Math.round(canvasPixels.y),
      width: Math.round(canvasPixels.width), height: Math.round(canvasPixels.height),
    }];
    context.save();
    context.beginPath();
    context.rect(clips[0].x, clips[0].y, clips[0].width, clips[0].height);
    context.clip();
    const count = frame.commands.length / COMMAND_FLOATS;
    for (let i = 0; i < count; ++i) {
      const command = readCommand(frame.commands, i);
      if (command.kind === 0) {
        if (!clippedAway()) drawImage(command);
      } else if (command.kind === 1) {
        if (!clippedAway()) drawText(command, frame.runs, frame.bytes);
      } else if (command.kind === 2) {
        pushClip(toPixels(command.x, command.y, command.width, command.height));
      } else {
        popClip();
      }
    }
    while (clips.length > 0) {
      clips.pop();
      context.restore();
    }
    dropUnusedRasters();
  }

  function redraw() {
    if (lastFrame) paint(lastFrame);
  }

  // The height of a command's text laid out in a box `width` canvas units wide with no bottom,
  // at its full size, in canvas units: as the desktop's measurer lays it out.
  function textHeight(row, runs, bytes, width) {
    const command = readCommand(row, 0);
    if (command.runCount <= 0) return 0;
    command.runs = readRuns(command, runs, bytes);
    command.scale = 1;
    command.boxWidth = width;
    command.boxHeight = 1e6;
    command.minFontSize = 0;
    command.ellipsis = false;
    command.verticalAlign = 0;
    command.caretIndex = -1;
    let bottom = 0;
    for (const piece of cachedLayout(command).pieces) bottom = Math.max(bottom, piece.y + piece.font.height);
    return bottom;
  }

  Partida.renderer = {draw: draw, picture: addPicture, textHeight: textHeight};

  // ---- Frames: one animation frame at a time, asked for while something moves.

  let program = 0;
  let loop = 0;
  let frameAsked = false;

  function requestFrame() {
    if (frameAsked || !loop) return;
    frameAsked = true;
    requestAnimationFrame(runFrame);
  }

  function runFrame(time) {
    frameAsked = false;
    ++Partida.frames;
    if (Module._partida_frame(loop, time)) requestFrame();
  }

  // A frame at once, inside the event that caused it: a field that takes the focus on a tap
  // must be focused within the tap for a phone to show its keyboard.
  function frameNow() {
    ++Partida.frames;
    if (Module._partida_frame(loop, performance.now())) requestFrame();
  }

  Partida.requestFrame = requestFrame;

  // ---- Input: touch and mouse as one pointer, the wheel, keys, the back control.

  let pointerId = null;

  function onPointerDown(event) {
    unlockAudio();
    if (pointerId !== null || (event.pointerType === 'mouse' && event.button !== PRIMARY_BUTTON)) return;
    pointerId = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
    const at = toCanvas(event.clientX, event.clientY);
    Module._partida_pointer(loop, 0, at.x, at.y);
    event.preventDefault();
  }

  function onPointerMove(event) {
    if (event.pointerId !== pointerId) return;
    const events = event.getCoalescedEvents ? event.getCoalescedEvents() : [event];
    for (const each of events.length ? events : [event]) {
      const at = toCanvas(each.clientX, each.clientY);
      Module._partida_pointer(loop, 1, at.x, at.y);
    }
    event.preventDefault();
  }

  function onPointerUp(event) {
    if (event.pointerId !== pointerId) return;
    pointerId = null;
    const at = toCanvas(event.clientX, event.clientY);
    Module._partida_pointer(loop, 2, at.x, at.y);
    event.preventDefault();
    frameNow();
  }

  function onWheel(event) {
    const at = toCanvas(event.clientX, event.clientY);
    // Lines or pages count as notches; pixels are 100 to a notch, as browsers scroll them.
    const notches = event.deltaMode === 0 ? event.deltaY / 100 : event.deltaY;
    Module._partida_wheel(loop, at.x, at.y, -notches);
    event.preventDefault();
  }

  function sendKey(key) {
    Module._partida_key(loop, key);
  }

  function sendText(text) {
    if (text) Module.ccall('partida_text', null, ['number', 'string'], [loop, text]);
  }

  function onKeyDown(event) {
    unlockAudio();
    if (event.key === 'Escape') {
      sendKey(KEY.Back);
    } else if (event.key === 'Enter' && !event.isComposing) {
      sendKey(KEY.Enter);
    } else if (document.activeElement === field && !event.isComposing &&
               ['ArrowLeft', 'ArrowRight', 'Home', 'End', 'Delete'].includes(event.key)) {
      sendKey({ArrowLeft: KEY.Left, ArrowRight: KEY.Right, Home: KEY.Home, End: KEY.End,
               Delete: KEY.Delete}[event.key]);
    } else if (event.key === 'Backspace' && document.activeElement !== field) {
      sendKey(KEY.Backspace);
    } else {
      return;
    }
    event.preventDefault();
  }

  // The browser's back: one entry of our own stays on the history, and each time it is taken
  // the game hears its back control and the entry goes back on.
  function keepBackEntry() {
    history.pushState({partida: true}, '');
  }

  function onPopState() {
    sendKey(KEY.Back);
    keepBackEntry();
  }

  // ---- The hidden field: it follows the game's focused input field, so the phone's keyboard,
  // its autocorrect and an input method's composition work on the player's name.

  const focus = {shown: false, text: '', caret: 0, composing: false};

  function indexOfCaret(text, caretByte) {
    return indexOfByte(text, caretByte);
  }

  function placeField(rect) {
    const pixels = toPixels(rect.x, rect.y, rect.width, rect.height);
    field.style.left = pixels.x / view.ratio + 'px';
    field.style.top = pixels.y / view.ratio + 'px';
    field.style.width = Math.max(1, pixels.width / view.ratio) + 'px';
    field.style.height = Math.max(1, pixels.height / view.ratio) + 'px';
  }

  function onFocus(shown, rect, text, caretByte) {
    const wasShown = focus.shown;
    focus.shown = shown;
    if (!shown) {
      field.style.display = 'none';
      if (document.activeElement === field) field.blur();
      return;
    }
    placeField(rect);
    field.style.display = 'block';
    // While the input method composes, the field's own text leads; ours follows it after.
    if (!focus.composing) {
      focus.text = text;
      focus.caret = indexOfCaret(text, caretByte);
      if (field.value !== text) field.value = text;
      if (field.selectionStart !== focus.caret || field.selectionEnd !== focus.caret) {
        field.setSelectionRange(focus.caret, focus.caret);
      }
    }
    if (!wasShown || document.activeElement !== field) field.focus({preventScroll: true});
  }

  // Turns the field's new text into the game's editing: the caret to the changed stretch, one
  // backspace per character that went, then what came.
  function applyEdit(before, after) {
    const old = Array.from(before);
    const now = Array.from(after);
    let prefix = 0;
    while (prefix < old.length && prefix < now.length && old[prefix] === now[prefix]) ++prefix;
    let suffix = 0;
    while (suffix < old.length - prefix && suffix < now.length - prefix &&
           old[old.length - 1 - suffix] === now[now.length - 1 - suffix]) ++suffix;
    const removed = old.length - prefix - suffix;
    const inserted = now.slice(prefix, now.length - suffix).join('');
    if (removed === 0 && !inserted) return;
    sendKey(KEY.Home);
    for (let i = 0; i < prefix + removed; ++i) sendKey(KEY.Right);
    for (let i = 0; i < removed; ++i) sendKey(KEY.Backspace);
    sendText(inserted);
    // The caret goes where the browser put it.
    const caret = Array.from(after.slice(0, field.selectionStart || 0)).length;
    const end = prefix + Array.from(inserted).length;
    if (caret < end) {
      for (let i = caret; i < end; ++i) sendKey(KEY.Left);
    } else {
      for (let i = end; i < caret; ++i) sendKey(KEY.Right);
    }
    focus.text = after;
  }

  function onFieldInput(event) {
    if (event.isComposing || focus.composing) return;
    applyEdit(focus.text, field.value);
    frameNow();
  }

  function onCompositionStart() {
    focus.composing = true;
  }

  function onCompositionEnd() {
    focus.composing = false;
    applyEdit(focus.text, field.value);
    frameNow();
  }

  // ---- Sound: Web Audio, once the player's first touch or key lets the page play.

  const audio = {context: null, buffers: new Map(), failed: new Set()};

  function unlockAudio() {
    if (!audio.context) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      audio.context = new Context();
    }
    if (audio.context.state === 'suspended') audio.context.resume();
  }

  function decoded(file) {
    let buffer = audio.buffers.get(file);
    if (!buffer) {
      const bytes = Module.FS.readFile(file);
      buffer = audio.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset,
                                                                bytes.byteOffset + bytes.length));
      audio.buffers.set(file, buffer);
    }
    return buffer;
  }

  function startSound(file) {
    if (!audio.context || audio.failed.has(file)) return;
    let buffer;
    try {
      buffer = decoded(file);
    } catch (error) {
      audio.failed.add(file);
      Partida.log(2, '[error] Sound could not be played: ' + file + ': ' + error);
      return;
    }
    buffer.then((data) => {
      const source = audio.context.createBufferSource();
      source.buffer = data;
      source.connect(audio.context.destination);
      source.start();
    }, (error) => {
      if (audio.failed.has(file)) return;
      audio.failed.add(file);
      Partida.log(2, '[error] Sound could not be played: ' + file + ': ' + error);
    });
  }

  Partida.audio = {play: startSound};

  // ---- Device services the program asks for.

  // One character for one: a character whose other case is longer ("ß" to "SS") stays.
  Partida.mapCase = function (text, upper) {
    let out = '';
    for (const character of text) {
      const mapped = upper ? character.toUpperCase() : character.toLowerCase();
      out += Array.from(mapped).length === 1 ? mapped : character;
    }
    return out;
  };

  Partida.fetchText = async function (url, timeoutMilliseconds, maxBytes) {
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), timeoutMilliseconds);
    try {
      const response = await fetch(url, {
        cache: 'no-store', credentials: 'omit', redirect: 'follow', signal: abort.signal,
      });
      if (response.status !== 200) throw 'HTTP status ' + response.status;
      const reader = response.body.getReader();
      const chunks = [];
      let size = 0;
      for (;;) {
        const {done, value} = await reader.read();
        if (done) break;
        size += value.length;
        if (size > maxBytes) {
          abort.abort();
          throw 'the answer is larger than ' + maxBytes + ' bytes';
        }
        chunks.push(value);
      }
      const body = new Uint8Array(size);
      let at = 0;
      for (const chunk of chunks) {
        body.set(chunk, at);
        at += chunk.length;
      }
      return new TextDecoder('utf-8').decode(body);
    } catch (error) {
      if (typeof error === 'string') throw error;
      if (abort.signal.aborted) throw 'no answer within ' + timeoutMilliseconds + ' ms';
      throw String(error.message || error);
    } finally {
      clearTimeout(timer);
    }
  };

  const NOTICES = {
    es: 'Este navegador no ha guardado los últimos cambios: su almacenamiento está lleno o desactivado.',
    de: 'Dieser Browser hat die letzten Änderungen nicht gespeichert: sein Speicher ist voll oder abgeschaltet.',
    fr: "Ce navigateur n'a pas enregistré les dernières modifications : son stockage est plein ou désactivé.",
    en: 'This browser did not save the latest changes: its storage is full or turned off.',
  };

  // A refused write of the preferences says so on the page (the game keeps them meanwhile).
  Partida.storageRefused = function (item) {
    if (item !== 'partida.preferences') return;
    const notice = document.getElementById('notice');
    const language = (navigator.language || 'en').slice(0, 2);
    notice.textContent = NOTICES[language] || NOTICES.en;
    notice.hidden = false;
  };

  const LOG_METHODS = ['info', 'warn', 'error'];

  Partida.log = function (level, line) {
    Partida.logs.push(line);
    if (Partida.logs.length > 2000) Partida.logs.shift();
    console[LOG_METHODS[level] || 'log'](line);
  };

  // ---- For tests and tools: the UI script runner and a look at the scene, on the page.

  Partida.runScript = function (text, name) {
    const answer = Module.ccall('partida_run_script', 'string', ['number', 'string', 'string'],
                                [program, text, name || 'page']);
    return JSON.parse(answer);
  };

  Partida.find = function (path) {
    return JSON.parse(Module.ccall('partida_find', 'string', ['number', 'string'], [program, path]));
  };

  Partida.present = function () {
    Module._partida_present(loop);
  };

  // The canvas units of a point in the page's CSS pixels, and back.
  Partida.toPage = function (x, y) {
    return {
      x: (view.offsetX + x * view.scale) / view.ratio,
      y: (view.offsetY + y * view.scale) / view.ratio,
    };
  };

  // ---- Start-up: the content into the program's file system, the fonts, then the program.

  function resize() {
    fitView();
    if (!loop) return;
    const inset = safeInsets();
    Module._partida_resize(loop, view.pixelWidth, view.pixelHeight, inset.top, inset.right,
                           inset.bottom, inset.left);
  }

  Partida.started = function (module, programHandle, loopHandle) {
    program = programHandle;
    loop = loopHandle;
    resize();
    window.addEventListener('resize', resize);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', resize);
    canvas.addEventListener('pointerdown', onPointerDown);
    canvas.addEventListener('pointermove', onPointerMove);
    canvas.addEventListener('pointerup', onPointerUp);
    canvas.addEventListener('pointercancel', onPointerUp);
    canvas.addEventListener('wheel', onWheel, {passive: false});
    window.addEventListener('keydown', onKeyDown);
    window.addEventListener('popstate', onPopState);
    field.addEventListener('input', onFieldInput);
    field.addEventListener('compositionstart', onCompositionStart);
    field.addEventListener('compositionend', onCompositionEnd);
    keepBackEntry();
    Partida.input = {focus: onFocus};
    Partida.ready = true;
  };
  Partida.input = {focus: onFocus};

  async function loadContent(manifest) {
    const FS = Module.FS;
    await Promise.all(manifest.resources.map(async (path) => {
      const response = await fetch('resources/' + path);
      if (!response.ok) throw new Error('resources/' + path + ': HTTP ' + response.status);
      const bytes = new Uint8Array(await response.arrayBuffer());
      const file = '/resources/' + path;
      FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
      FS.writeFile(file, bytes);
    }));
  }

  async function loadFonts(manifest) {
    fontMetrics = manifest.fonts;
    const faces = [];
    for (const face of ['body', 'title']) {
      for (const style of Object.keys(manifest.fonts[face])) {
        const italic = style.endsWith('Italic') ? 'italic ' : '';
        const weight = style.startsWith('bold') ? '700 ' : '400 ';
        faces.push(italic + weight + '16px ' + FAMILIES[face === 'title' ? 1 : 0]);
      }
    }
    await Promise.all(faces.map((face) => document.fonts.load(face)));
  }

  function fail(error) {
    Partida.failed = String(error && error.message || error);
    Partida.log(2, '[error] The game could not start: ' + Partida.failed);
    const notice = document.getElementById('notice');
    notice.textContent = 'The game could not start: ' + Partida.failed;
    notice.hidden = false;
  }

  window.Module = {
    canvas: canvas,
    print: (line) => Partida.log(0, line),
    printErr: (line) => Partida.log(2, line),
    preRun: [function () {
      Module.addRunDependency('content');
      fetch('site.json')
        .then((response) => response.json())
        .then((manifest) => Promise.all([loadContent(manifest), loadFonts(manifest)]))
        .then(() => Module.removeRunDependency('content'), fail);
    }],
    onAbort: fail,
  };

  fitView();
  if ('serviceWorker' in navigator && !params.has('no-offline')) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((error) => {
        Partida.log(1, '[warning] Offline play is not available: ' + error);
      });
    });
  }
})();
