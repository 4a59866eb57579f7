// The browser build in a real browser: the site served on 127.0.0.1, Debian's Chromium headless
// with a phone's viewport, checks through the DevTools protocol. Every smoke script runs in the
// page too and prints what the headless program prints for the same script and seed; a tap on
// the canvas clicks what it lands on; typing into the phone's keyboard reaches the name field;
// the roster survives a reload; a still page runs no frames; the page starts with the server
// gone, from its offline cache. Prints "N passed, N failed".
//
//   node --experimental-websocket tests/web/web_test.mjs --site DIR --program PARTIDA [--snapshots DIR]

import {spawnSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {basename, join} from 'node:path';
import {parseArgs} from 'node:util';
import {setTimeout as sleep} from 'node:timers/promises';

import {Browser, PHONE, Server, waitFor} from '../../tools/web/browser.mjs';

const {values: options} = parseArgs({options: {
  site: {type: 'string'},
  program: {type: 'string'},
  snapshots: {type: 'string', default: 'build/web/snapshots'},
  only: {type: 'string'},
}});
const SEED = 7;
const STILL_SECONDS = 10;

let passed = 0;
let failed = 0;

async function check(name, body) {
  try {
    await body();
    ++passed;
    console.log(`web: ${name} passed`);
  } catch (error) {
    ++failed;
    console.log(`web: ${name} FAILED: ${error.message}`);
  }
}

function expect(condition, message) {
  if (!condition) throw new Error(message);
}

// The script cut after each snapshot line that stands outside a repeat block; the earlier
// lines become blank, so line numbers stay those of the file.
function pieces(text) {
  const lines = text.split('\n');
  const out = [];
  let start = 0;
  let depth = 0;
  lines.forEach((line, i) => {
    const words = line.trim().split(/\s+/);
    if (words[0] === 'repeat') ++depth;
    if (words[0] === 'end') --depth;
    if (words[0] === 'snapshot' && depth === 0) {
      out.push({from: start, to: i + 1, snapshot: words[1]});
      start = i + 1;
    }
  });
  if (start < lines.length) out.push({from: start, to: lines.length, snapshot: null});
  return out.map((piece) => ({
    text: '\n'.repeat(piece.from) + lines.slice(piece.from, piece.to).join('\n'),
    snapshot: piece.snapshot,
  }));
}

// The script with a dump of the whole shown tree after each snapshot and at the end, so the two
// runs are compared at every moment the script looks at.
function withDumps(script) {
  const text = readFileSync(script, 'utf8').replace(/\n$/, '');
  const lines = text.split('\n').flatMap((line) =>
    /^\s*snapshot\s/.test(line) ? [line, 'dump'] : [line]);
  const file = join(mkdtempSync(join(tmpdir(), 'partida-web-script-')), basename(script));
  writeFileSync(file, lines.concat(['dump', '']).join('\n'));
  return file;
}

function desktopRun(script) {
  const data = mkdtempSync(join(tmpdir(), 'partida-web-desktop-'));
  try {
    const run = spawnSync(options.program,
      ['--headless', '--seed', String(SEED), '--script', script, '--data-dir', data],
      {encoding: 'utf8', maxBuffer: 64 * 1024 * 1024});
    return {code: run.status, out: run.stdout, errors: run.stderr};
  } finally {
    rmSync(data, {recursive: true, force: true});
  }
}

function firstDifference(a, b) {
  const left = a.split('\n');
  const right = b.split('\n');
  for (let i = 0; i < Math.max(left.length, right.length); ++i) {
    if (left[i] !== right[i]) {
      return `line ${i + 1}: desktop "${left[i] ?? ''}" / page "${right[i] ?? ''}"`;
    }
  }
  return null;
}

async function scriptInPage(page, url, script) {
  const origin = new URL(url).origin;
  await page.clearStorage(origin);
  await page.open(`${url}?scripted&seed=${SEED}&no-offline`);
  let out = '';
  for (const piece of pieces(readFileSync(script, 'utf8'))) {
    const answer = await page.evaluate(
      `Partida.runScript(${JSON.stringify(piece.text)}, ${JSON.stringify(script)})`);
    out += answer.out;
    if (answer.code !== 0) return {code: answer.code, out, errors: answer.errors};
    if (piece.snapshot) {
      writeFileSync(join(options.snapshots, basename(piece.snapshot)), await page.screenshot());
    }
  }
  return {code: 0, out, errors: ''};
}

async function find(page, path) {
  return page.evaluate(`Partida.find(${JSON.stringify(path)})`);
}

async function waitShown(page, path) {
  return waitFor(path + ' to show', async () => {
    const element = await find(page, path);
    return element && element.shown && element;
  });
}

// Waits until the page has run no frame for a while: the screen has come to rest.
async function waitStill(page) {
  let last = -1;
  await waitFor('the page to come to rest', async () => {
    const frames = await page.evaluate('Partida.frames');
    const still = frames === last;
    last = frames;
    return still;
  }, 30000, 700);
}

async function tapElement(page, path) {
  const element = await waitShown(page, path);
  const centre = await page.evaluate(
    `Partida.toPage(${element.x + element.width / 2}, ${element.y + element.height / 2})`);
  await page.tap(centre.x, centre.y);
}

// A name typed as a phone's keyboard types it, into the focused hidden field: at once, or
// through an input method's composition that is then committed.
async function typeOnKeyboard(page, text, composing) {
  await waitFor('the keyboard field to have the focus',
    () => page.evaluate('document.activeElement === document.getElementById("field")'));
  if (composing) {
    await page.send('Input.imeSetComposition',
                    {text: composing, selectionStart: composing.length, selectionEnd: composing.length});
    const field = await find(page, 'Scene/MainMenu/Editor/Card/NameBox/Field');
    expect(field.text === '', `the game took "${field.text}" before the composition ended`);
  }
  await page.send('Input.insertText', {text});
}

async function elementCentre(page, path) {
  const element = await waitShown(page, path);
  return page.evaluate(
    `Partida.toPage(${element.x + element.width / 2}, ${element.y + element.height / 2})`);
}

async function addPlayer(page, name, snapshot, composing) {
  await tapElement(page, 'Scene/MainMenu/Safe/AddButton');
  await waitStill(page);
  await tapElement(page, 'Scene/MainMenu/Editor/Card/NameBox/Field');
  await typeOnKeyboard(page, name, composing);
  await waitFor('the name in the field', async () =>
    (await find(page, 'Scene/MainMenu/Editor/Card/NameBox/Field')).text === name);
  await waitStill(page);
  if (snapshot) writeFileSync(join(options.snapshots, snapshot), await page.screenshot());
  await tapElement(page, 'Scene/MainMenu/Editor/Card/Confirm');
  await waitFor('the editor to close', async () => !(await find(page, 'Scene/MainMenu/Editor')).shown);
  await waitStill(page);
}

async function main() {
  mkdirSync(options.snapshots, {recursive: true});
  let server = await Server.start(options.site);
  const browser = await Browser.start();
  try {
    const page = await browser.newPage();
    const scripts = readdirSync('tests/smoke').filter((name) => name.endsWith('.script')).sort()
      .filter((name) => !options.only || name.includes(options.only));
    for (const name of scripts) {
      const script = join('tests/smoke', name);
      await check(`${name} prints in the page what it prints on the desktop`, async () => {
        const dumped = withDumps(script);
        const desktop = desktopRun(dumped);
        expect(desktop.code === 0, `the desktop run failed: ${desktop.errors.slice(-500)}`);
        const web = await scriptInPage(page, server.url, dumped);
        rmSync(join(dumped, '..'), {recursive: true, force: true});
        expect(web.code === 0, `the page's run failed: ${web.errors}`);
        expect(desktop.out.includes('Scene/'), 'the desktop run dumped nothing');
        const difference = firstDifference(desktop.out, web.out);
        expect(!difference, difference);
      });
    }
    if (options.only && options.only !== 'live') return;

    await check('preferences: unreadable values are set aside, a full storage is reported and held', async () => {
      const page = await browser.newPage();
      const origin = new URL(server.url).origin;
      // Stored before the game opens, from a plain file of the same site.
      const prepare = async (items, full = false) => {
        await page.clearStorage(origin);
        await page.send('Page.navigate', {url: `${server.url}site.json`});
        await waitFor('the plain file', () => page.evaluate(
          'document.readyState === "complete" && location.pathname.endsWith("site.json")')
          .catch(() => false));
        await page.evaluate(`(${JSON.stringify(items)}).forEach(([k, v]) => localStorage.setItem(k, v))`);
        // The rest of the origin's quota taken by one item, the largest that fits.
        if (full) {
          await page.evaluate(`(() => {
            let low = 0, high = 64 * 1024 * 1024;
            while (low < high) {
              const size = Math.ceil((low + high) / 2);
              try { localStorage.setItem('filler', 'x'.repeat(size)); low = size; }
              catch (error) { high = size - 1; }
            }
            localStorage.setItem('filler', 'x'.repeat(low));
          })()`);
        }
        await page.open(`${server.url}?seed=${SEED}&no-offline`);
        await waitShown(page, 'Scene/LanguageScreen/Safe/Play');
        await waitStill(page);
      };
      const aside = () => page.evaluate(
        'Object.keys(localStorage).filter((k) => k.startsWith("partida.preferences.corrupt-"))');
      const logged = (text) => page.evaluate(`Partida.logs.some((l) => l.includes(${JSON.stringify(text)}))`);

      await prepare([['partida.preferences',
        '{"language":{"kind":"text","value":"de_DE"},"CarouselShown":{"kind":"int","value":"one"}}']]);
      expect(await logged('Preference CarouselShown could not be read; it is kept as'),
             'no error line for the unreadable value');
      expect((await aside()).length === 1, 'the unreadable value was not set aside');
      expect((await find(page, 'Scene/LanguageScreen/Safe/Play/Label')).text === 'SPIELEN',
             'the readable language was lost');

      await prepare([['partida.preferences', 'not json at all']]);
      expect(await logged('Preferences could not be read (it is not a JSON object)'),
             'no error line for a store that is not JSON');
      expect((await aside()).length === 1, 'the damaged store was not kept aside');

      await prepare([], true);
      await tapElement(page, 'Scene/LanguageScreen/Safe/Flags/fr_FR');
      await waitFor('the refusal to be reported', () => logged('Preferences could not be saved in this browser'));
      expect(await page.evaluate('!document.getElementById("notice").hidden'), 'no notice on the page');
      await page.evaluate('localStorage.removeItem("filler")');
      await tapElement(page, 'Scene/LanguageScreen/Safe/Flags/es_ES');
      await waitFor('the store to take writes again', () => logged('Preferences are saved again'));
      const stored = JSON.parse(await page.evaluate('localStorage.getItem("partida.preferences")'));
      expect(stored.language && stored.language.kind === "text" && stored.language.value === "es_ES",
             `the language is stored as ${JSON.stringify(stored.language)}`);
      const events = await page.evaluate('localStorage.getItem("partida.analytics") || ""');
      expect(events.split('\n').some((line) => line.startsWith('{"name":"SetLanguage_es_ES"')),
             'no usage event kept');
      await page.send('Target.closeTarget', {targetId: page.targetId});
    });
    await check('the version check reads the remote configuration under its limits', async () => {
      const folder = join(options.site, 'test-remote');
      mkdirSync(folder, {recursive: true});
      writeFileSync(join(folder, 'newer.json'), '{"minAcceptedVersion": "99.0.0"}');
      writeFileSync(join(folder, 'large.json'), JSON.stringify({pad: 'x'.repeat(70 * 1024)}));
      writeFileSync(join(folder, 'broken.json'), '{"minAcceptedVersion": ');
      const cases = [
        ['newer.json', 'La versión de la app necesita actualizarse.'],
        ['large.json', 'Remote configuration not fetched: the answer is larger than 65536 bytes'],
        ['broken.json', 'Remote configuration not fetched: the answer is not a JSON object'],
        ['missing.json', 'Remote configuration not fetched: HTTP status 404'],
      ];
      const page = await browser.newPage();
      try {
        for (const [file, line] of cases) {
          const address = encodeURIComponent(`${server.url}test-remote/${file}`);
          await page.open(`${server.url}?seed=${SEED}&no-offline&remote-config=${address}`);
          await waitFor(`"${line}" for ${file}`, () => page.evaluate(
            `Partida.logs.some((l) => l.includes(${JSON.stringify(line)}))`));
          if (file === 'newer.json') await waitShown(page, 'Scene/UpdatePopup');
        }
      } finally {
        rmSync(folder, {recursive: true, force: true});
        await page.send('Target.closeTarget', {targetId: page.targetId});
      }
    });
    const live = await browser.newPage();
    await live.clearStorage(new URL(server.url).origin);
    await live.open(`${server.url}?seed=${SEED}`);
    await check('a still page runs no frame for 10 s', async () => {
      await waitShown(live, 'Scene/LanguageScreen/Safe/Play');
      await waitStill(live);
      const before = await live.evaluate('Partida.frames');
      await sleep(STILL_SECONDS * 1000);
      const after = await live.evaluate('Partida.frames');
      expect(after === before, `${after - before} frames ran on a still page`);
    });
    await check('a tap on the canvas clicks the element under it', async () => {
      await tapElement(live, 'Scene/LanguageScreen/Safe/Play');
      await waitShown(live, 'Scene/Carousel');
    });
    await check('a swipe turns a page, the phone keyboard and an input method type names, and the roster survives a reload', async () => {
      await waitStill(live);
      await tapElement(live, 'Scene/Carousel/Panel/Page1/Next');
      // A finger's swipe turns the page, as a drag does on the desktop.
      await waitStill(live);
      const centre = await elementCentre(live, 'Scene/Carousel/Panel/Page2');
      await live.swipe(centre, {x: centre.x - 150, y: centre.y});
      await waitStill(live);
      const page3 = await find(live, 'Scene/Carousel/Panel/Page3/Next');
      const shownAt = await live.evaluate(`Partida.toPage(${page3.x + page3.width / 2}, 0)`);
      expect(shownAt.x > 0 && shownAt.x < 390, 'the swipe did not turn the page');
      await tapElement(live, 'Scene/Carousel/Panel/Page3/Next');
      await waitStill(live);
      await tapElement(live, 'Scene/Carousel/Panel/Page4/Start');
      await waitShown(live, 'Scene/MainMenu');
      await waitStill(live);
      await addPlayer(live, 'Zoë', 'web-editor-typed-en_US.png');
      await addPlayer(live, 'Émile', null, 'Ém');
      writeFileSync(join(options.snapshots, 'web-main-players-en_US.png'), await live.screenshot());
      // Both confirmations have run their frames before the page goes.
      await waitStill(live);
      await live.reload();
      await waitShown(live, 'Scene/MainMenu');
      // The roster's rows are built as the menu first shows: give them their frames.
      const rows = [];
      for (const index of [0, 1]) {
        const path = `Scene/MainMenu/Safe/List/Content/PlayerRow[${index}]/Name`;
        rows.push(await waitShown(live, path).catch(() => null));
      }
      expect(rows.every(Boolean), 'the roster is gone after the reload');
      expect(rows[0].text === 'Zoë' && rows[1].text === 'Émile',
             `the roster reads ${rows.map((row) => row.text).join(', ')}`);
    });
    await check('Escape and the browser\'s back close a panel, as the device\'s back does', async () => {
      const hidden = async () => !(await find(live, 'Scene/Settings')).shown;
      for (const back of [
        () => live.send('Input.dispatchKeyEvent', {type: 'keyDown', key: 'Escape', code: 'Escape',
                                                   windowsVirtualKeyCode: 27}),
        () => live.evaluate('history.back()'),
      ]) {
        await waitStill(live);
        await tapElement(live, 'Scene/MainMenu/Safe/Header/SettingsButton');
        await waitShown(live, 'Scene/Settings');
        await waitStill(live);
        await back();
        await waitFor('the panel to close', hidden);
      }
      expect(await live.evaluate('location.pathname === "/"'), 'the back left the page');
    });
    await check('the canvas follows a rotation and comes back', async () => {
      const turn = async (width, height) => {
        await live.send('Emulation.setDeviceMetricsOverride', {width, height,
          deviceScaleFactor: PHONE.deviceScaleFactor, mobile: true});
        await waitFor(`a canvas of ${width} x ${height}`, () => live.evaluate(
          `document.getElementById('screen').width === ${width * PHONE.deviceScaleFactor} &&
           document.getElementById('screen').height === ${height * PHONE.deviceScaleFactor}`));
      };
      await waitStill(live);
      const frames = await live.evaluate('Partida.frames');
      await live.evaluate('window.partidaBeforeTurn = true');
      await turn(PHONE.height, PHONE.width);
      await waitFor('a frame for the new shape', async () => (await live.evaluate('Partida.frames')) > frames);
      await waitStill(live);
      writeFileSync(join(options.snapshots, 'web-main-players-landscape-en_US.png'), await live.screenshot());
      await turn(PHONE.width, PHONE.height);
      expect(await live.evaluate('window.partidaBeforeTurn === true'), 'the page was opened again');
    });
    await check('the page starts from its offline cache with the server gone', async () => {
      await waitFor('the offline cache to be ready', () => live.evaluate(
        'navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)'));
      await server.stop();
      await live.reload();
      await waitShown(live, 'Scene/MainMenu');
      const status = await live.evaluate('fetch("site.json").then((r) => r.status)');
      expect(status === 200, `site.json answered ${status} offline`);
    });
    server = null;
  } finally {
    await server?.stop();
    await browser.stop();
  }
}

main().catch((error) => {
  ++failed;
  console.log(`web: the run stopped: ${error.stack || error}`);
}).finally(() => {
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed > 0 ? 1 : 0);
});
