// The pages' size and speed as a user meets them, for the README: what the program's page
// loads (bytes as stored and as gzip -9 sends them), the time from opening it to its
// window's first frame, and the time from a map change in the chooser (an arrow key) to
// the next frame, median of 21; and the two pages' pictures for the README.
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

const loaded = [];
let page = await context.newPage();
page.on('response', (response) => loaded.push(new URL(response.url()).pathname.slice(1)));
const opened = Date.now();
await page.goto(url + 'vadoredizavoz.html');
await page.waitForFunction(() => document.body.dataset.programm === 'Running', null, { timeout: 60000 });
await nextFrame(page);
const firstFrame = Date.now() - opened;

let stored = 0, compressed = 0;
for (const file of readdirSync(site).filter((name) => loaded.includes(name))) {
  const bytes = readFileSync(join(site, file));
  stored += bytes.length;
  compressed += gzipSync(bytes, { level: 9 }).length;
}

const box = await page.locator('#fenster').boundingBox();
await page.mouse.click(box.x + 700, box.y + 34);
const changes = [];
for (let i = 0; i < 21; ++i) {
  const start = Date.now();
  await page.keyboard.press(i % 2 ? 'ArrowUp' : 'ArrowDown');
  await nextFrame(page);
  changes.push(Date.now() - start);
}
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
console.log(`Öffnen bis zum ersten Bild des Fensters: ${firstFrame} ms`);
console.log(`Kartenwechsel bis zum nächsten Bild, Median von 21: ${median(changes)} ms`);
await browser.close();
server.close();
