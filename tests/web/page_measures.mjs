// The pages' size and speed as a user meets them, for the README: what the program's page
// loads (bytes as stored and as gzip -9 sends them), the time from opening it to its
// window's first frame (here, and on a school's network at the first and the second
// visit), and for a map change in the chooser (an arrow key) the time the
// program takes for it and the time to the next frame, medians of 21; and the two pages'
// pictures for the README.
//   node page_measures.mjs SITE_FOLDER PICTURE_FOLDER
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serveSite, startBrowser } from './site_server.mjs';

const [site, pictures] = process.argv.slice(2);
const { server, url } = await serveSite(site);
const browser = await startBrowser();
const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
const nextFrame = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
const median = (values) => values.sort((a, b) => a - b)[values.length >> 1];

// A school's network: 20 Mbit/s each way and 40 ms of latency.
const schoolNetwork = { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8 };
async function openOnSchoolNetwork(path) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', schoolNetwork);
  const opened = Date.now();
  await page.goto(url + path);
  await page.waitForFunction(() => document.body.dataset.programm === 'Running', null, { timeout: 120000 });
  await nextFrame(page);
  const time = Date.now() - opened;
  const sent = await page.evaluate(() =>
    performance.getEntriesByType('resource').reduce((sum, entry) => sum + entry.transferSize, 0));
  return { page, time, sent };
}
const school = await openOnSchoolNetwork('vadoredizavoz.html');
const schoolAgain = await openOnSchoolNetwork('vadoredizavoz.html');
await school.page.close();
await schoolAgain.page.close();

const loaded = [];
let page = await context.newPage();
page.on('response', (response) => loaded.push(new URL(response.url()).pathname.slice(1)));
const opened = Date.now();
await page.goto(url + 'vadoredizavoz.html');
await page.waitForFunction(() => document.body.dataset.programm === 'Running', null, { timeout: 60000 });
await nextFrame(page);
const firstFrame = Date.now() - opened;
// Where that time goes: the last of the page's files has arrived after this long (from
// the navigation's start); the rest is compiling, starting and the first drawing.
const fetched = await page.evaluate(() =>
  Math.round(Math.max(...performance.getEntriesByType('resource').map((entry) => entry.responseEnd))));

let stored = 0, compressed = 0;
for (const file of readdirSync(site).filter((name) => loaded.includes(name))) {
  const bytes = readFileSync(join(site, file));
  stored += bytes.length;
  compressed += gzipSync(bytes, { level: 9 }).length;
}

const box = await page.locator('#fenster').boundingBox();
await page.mouse.click(box.x + 700, box.y + 34);
// A key press and the wait for the next frames cost time of their own: a key that
// changes nothing measures it.
const pressToFrame = async (keyOf) => {
  const times = [];
  for (let i = 0; i < 21; ++i) {
    const start = Date.now();
    await page.keyboard.press(keyOf(i));
    await nextFrame(page);
    times.push(Date.now() - start);
  }
  return median(times);
};
// The program handles a key press while the browser dispatches it, between a listener
// before the canvas (capturing) and one after it (bubbling): for the arrow key that is
// the change's own work, the new map read and its picture made; drawing follows on the
// next frame.
await page.evaluate(() => {
  window.handled = [];
  let start = 0;
  window.addEventListener('keydown', () => { start = performance.now(); }, true);
  window.addEventListener('keydown', () => { window.handled.push(performance.now() - start); });
});
const handledTime = async () => median(await page.evaluate(() => window.handled.splice(0)));
const idle = await pressToFrame(() => 'Shift');
const idleHandled = await handledTime();
const change = await pressToFrame((i) => (i % 2 ? 'ArrowUp' : 'ArrowDown'));
const handled = await handledTime();
await page.mouse.click(box.x + 4 + 330, box.y + 4 + 330);
await nextFrame(page);
await page.screenshot({ path: join(pictures, 'web-vadoredizavoz.png'), fullPage: false,
                        clip: { x: 0, y: 0, width: box.x + 873 + 16, height: box.y + 669 + 16 } });

page = await context.newPage();
await page.goto(url + 'kartenwerkstatt.html?');
await page.waitForFunction(() => document.body.dataset.programm === 'Running', null, { timeout: 60000 });
const editor = await page.locator('#fenster').boundingBox();
for (const [x, y] of [[2, 2], [7, 3], [4, 8]])
  await page.mouse.click(editor.x + 9 + 60 + x * 60, editor.y + 28 + 600 - y * 60);
await nextFrame(page);
await page.screenshot({ path: join(pictures, 'web-kartenwerkstatt.png'),
                        clip: { x: 0, y: 0, width: editor.x + 1530 + 16, height: editor.y + 720 + 16 } });

console.log(`Programmseite: ${loaded.length} Dateien, ${(stored / 1e6).toFixed(1)} MB, gzip -9 ${(compressed / 1e6).toFixed(1)} MB`);
console.log(`Öffnen bis zum ersten Bild des Fensters: ${firstFrame} ms, alle Dateien da nach ${fetched} ms`);
console.log(`Im Schulnetz (20 Mbit/s, 40 ms): erstes Bild nach ${school.time} ms (${(school.sent / 1e6).toFixed(1)} MB übertragen), ` +
            `beim zweiten Besuch nach ${schoolAgain.time} ms (${(schoolAgain.sent / 1e6).toFixed(1)} MB)`);
console.log(`Kartenwechsel bis zum nächsten Bild, Median von 21: ${change} ms; eine Taste ohne Wirkung: ${idle} ms`);
if (handled !== undefined)
  console.log(`Das Programm verarbeitet den Kartenwechsel in ${handled.toFixed(1)} ms, eine Taste ohne Wirkung in ${idleHandled.toFixed(1)} ms`);
await browser.close();
server.close();
