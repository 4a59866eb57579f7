// The browser build's sizes and start-up: every file of the site raw and gzipped, by kind, with
// the total a first visit transfers (the service worker keeps every file), and the time from
// navigation to the first drawn frame in headless Chromium on 127.0.0.1, on a first visit (a
// fresh profile) and on a return (the offline cache). Prints a Markdown report; --write FILE
// keeps it.
//
//   node --experimental-websocket bench/web_bench.mjs --site build/web/site [--runs 5] [--write bench/web.md]

import {readdirSync, readFileSync, statSync, writeFileSync} from 'node:fs';
import {join, relative} from 'node:path';
import {parseArgs} from 'node:util';
import {gzipSync} from 'node:zlib';

import {Browser, PHONE, Server, waitFor} from '../tools/web/browser.mjs';

const {values: options} = parseArgs({options: {
  site: {type: 'string', default: 'build/web/site'},
  runs: {type: 'string', default: '5'},
  write: {type: 'string'},
}});
const RUNS = Number(options.runs);
const GOAL_BYTES = 3 * 1000 * 1000;
const GOAL_MS = 1000;

function files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

function kindOf(name) {
  if (name.endsWith('.wasm')) return 'wasm';
  if (name.endsWith('.js')) return 'js';
  if (name.startsWith('resources/')) return 'resources';
  if (name.startsWith('fonts/')) return 'fonts';
  return 'page (html, manifest, icons, site.json)';
}

function sizes() {
  const rows = new Map();
  for (const path of files(options.site)) {
    const name = relative(options.site, path);
    const data = readFileSync(path);
    const row = rows.get(kindOf(name)) || {files: 0, raw: 0, gzip: 0};
    row.files += 1;
    row.raw += data.length;
    row.gzip += gzipSync(data, {level: 9}).length;
    rows.set(kindOf(name), row);
  }
  return rows;
}

function kb(bytes) {
  return (bytes / 1024).toFixed(1) + ' KiB';
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function firstFrame(page, url) {
  await page.open(url);
  return waitFor('the first frame', () => page.evaluate('Partida.firstFrameMs'));
}

async function startUp(url) {
  const first = [];
  const again = [];
  for (let run = 0; run < RUNS; ++run) {
    const browser = await Browser.start();
    try {
      const page = await browser.newPage();
      first.push(await firstFrame(page, url));
      await waitFor('the offline cache', () => page.evaluate(
        'navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)'));
      again.push(await firstFrame(page, url));
    } finally {
      await browser.stop();
    }
  }
  return {first, again};
}

async function main() {
  const rows = sizes();
  const server = await Server.start(options.site);
  let times;
  try {
    times = await startUp(server.url);
  } finally {
    await server.stop();
  }
  const total = [...rows.values()].reduce((sum, row) => ({
    files: sum.files + row.files, raw: sum.raw + row.raw, gzip: sum.gzip + row.gzip,
  }), {files: 0, raw: 0, gzip: 0});
  const lines = [
    '# The browser build: sizes and start-up',
    '',
    `Measured by \`bench/web_bench.mjs\` on the site \`scripts/web --build-only\` makes, in headless`,
    `Chromium at ${PHONE.width} x ${PHONE.height} (device pixel ratio ${PHONE.deviceScaleFactor}) on 127.0.0.1.`,
    '',
    '| kind | files | raw | gzipped |',
    '|---|---:|---:|---:|',
    ...[...rows.entries()].map(([kind, row]) =>
      `| ${kind} | ${row.files} | ${kb(row.raw)} | ${kb(row.gzip)} |`),
    `| **first visit (every file, kept by the service worker)** | ${total.files} | ${kb(total.raw)} | ` +
      `**${kb(total.gzip)}** |`,
    '',
    `Goal for a first visit: under ${GOAL_BYTES / 1e6} MB gzipped: ` +
      (total.gzip < GOAL_BYTES ? 'met.' : '**not met**.'),
    '',
    '| start-up to the first drawn frame | median | runs |',
    '|---|---:|---|',
    `| first visit (fresh profile) | ${median(times.first).toFixed(0)} ms | ` +
      `${times.first.map((t) => t.toFixed(0)).join(', ')} |`,
    `| return visit (from the offline cache) | ${median(times.again).toFixed(0)} ms | ` +
      `${times.again.map((t) => t.toFixed(0)).join(', ')} |`,
    '',
    `Goal: under ${GOAL_MS} ms: ` + (median(times.first) < GOAL_MS ? 'met.' : '**not met**.') +
      ' Counted from the start of the navigation (performance.now at the first draw), so it' +
      ' includes fetching and compiling the wasm, unpacking the content and loading the fonts.',
    '',
  ];
  const report = lines.join('\n');
  console.log(report);
  if (options.write) writeFileSync(options.write, report);
}

main().catch((error) => {
  console.error(`web_bench: ${error.stack || error}`);
  process.exit(1);
});
