// The site's pages in Debian's Chromium, used as a person uses them: the program's page
// with the map "kasten" chosen and a click on the map, against the Linux window's
// picture and listing; the weights edited, applied, and still there after a reload; the
// editor's page with a site added by a click. Texts are read as a user would copy them
// (select all, copy), pixels from screenshots of the page's canvas.
//   node --test browser_test.mjs    (after scripts/web.sh has built build-web/site)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';
import { serveSite, startBrowser } from './site_server.mjs';

const repo = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = join(repo, 'build-web', 'site');
const linuxRun = join(repo, 'build-tool', 'run');
const mapmaker = join(repo, 'build-tool', 'mapmaker');

let server, url, browser;
before(async () => {
  ({ server, url } = await serveSite(site));
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
  server?.close();
});

// A frozen page answers no screenshot: each test fails after this time instead of waiting.
const limit = { timeout: 120000 };

// A page of its own storage (a fresh browser profile) with one of the site's programs
// running in it.
async function openPage(context, path) {
  const page = await context.newPage();
  await page.goto(url + path);
  await page.waitForFunction(() => document.body.dataset.programm === 'Running', null, { timeout: 60000 });
  // The window is drawn on the next frames after the program starts.
  await page.waitForTimeout(500);
  return page;
}

async function newContext() {
  const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
  return context;
}

// A point of the program's window, in the page.
async function windowPoint(page, x, y) {
  const box = await page.locator('#fenster').boundingBox();
  return { x: box.x + x, y: box.y + y };
}

async function click(page, x, y) {
  const p = await windowPoint(page, x, y);
  await page.mouse.click(p.x, p.y);
}

// The text of the box at that point of the window, as a user copies it.
// The click gives the box the keyboard only on a later turn of the page's loop, later
// still on a busy machine, and keys pressed before it are lost: tried again then.
async function copiedText(page, x, y) {
  for (let attempt = 1; ; ++attempt) {
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await click(page, x, y);
    await page.waitForTimeout(100 * attempt);
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Control+C');
    await page.waitForTimeout(200);
    const text = await page.evaluate(() => navigator.clipboard.readText());
    if (text !== '' || attempt === 5)
      return text;
  }
}

// The current line of the list that has the keyboard, as a user copies a line of a list.
async function copiedLine(page) {
  await page.keyboard.press('Control+C');
  await page.waitForTimeout(100);
  return page.evaluate(() => navigator.clipboard.readText());
}

async function windowPicture(page, width, height) {
  const p = await windowPoint(page, 0, 0);
  return PNG.sync.read(await page.screenshot({ clip: { x: p.x, y: p.y, width, height } }));
}

// The window's picture once it has stopped changing but for a blinking text cursor: a box
// opens, or closes, on frames after the event that asks for it, later on a busy machine.
async function settledPicture(page, width, height) {
  let last = await windowPicture(page, width, height);
  for (const end = Date.now() + 30000; Date.now() < end;) {
    await page.waitForTimeout(300);
    const next = await windowPicture(page, width, height);
    if (differingPixels(last, next, 0, 0, width, height) <= 40)
      return next;
    last = next;
  }
  throw new Error('the window does not come to rest');
}

// The pixels of a rectangle of the picture that differ from the other picture's.
function differingPixels(a, b, left, top, width, height) {
  let count = 0;
  for (let y = top; y < top + height; ++y)
    for (let x = left; x < left + width; ++x) {
      const i = (a.width * y + x) * 4, j = (b.width * y + x) * 4;
      if (a.data[i] !== b.data[j] || a.data[i + 1] !== b.data[j + 1] || a.data[i + 2] !== b.data[j + 2])
        ++count;
    }
  return count;
}

// The editor's page with one site, set by a click at (3 / 4) of the map: the map area
// lies at (9 / 28) of the window, its picture's origin at (60 / 600).
async function editorWithOneSite(context) {
  const page = await openPage(context, 'kartenwerkstatt.html');
  await click(page, 9 + 60 + 3 * 60, 28 + 600 - 4 * 60);
  await settledPicture(page, 1530, 720);
  return page;
}

function fileInPage(page, path) {
  return page.evaluate((p) => {
    const fs = window.programm.module().FS;
    return fs.analyzePath(p).exists ? Array.from(fs.readFile(p)) : null;
  }, path);
}

test('Das Programm: kasten gewählt und die Karte geklickt wie unter Linux', limit, async () => {
  const context = await newContext();
  const page = await openPage(context, 'vadoredizavoz.html');
  // The chooser takes the first map of the list on the arrow key, as a pick.
  await click(page, 700, 34);
  await page.keyboard.press('ArrowDown');
  await settledPicture(page, 873, 669);
  // The press at (330 / 330) of the map area, which is (4.50 / 4.50) on the map.
  await click(page, 4 + 330, 4 + 330);
  await settledPicture(page, 873, 669);

  // The map area as the Linux window shows it after the same steps: the picture, the
  // marker on the minimum and the pin, pixel for pixel.
  const linux = PNG.sync.read(readFileSync(join(repo, 'docs', 'window.png')));
  const shown = await windowPicture(page, 873, 669);
  assert.equal(differingPixels(shown, linux, 4, 4, 660, 660), 0);

  assert.equal(await copiedText(page, 760, 83), '(4.50 / 4.50)  ->  16.25');
  const show = execFileSync(mapmaker, ['show', 'kasten'], { cwd: linuxRun, encoding: 'utf8' });
  // The text box holds each line of the listing with its line end, and not the verdict.
  const listing = show.replace(/^Minimum:.*\n/gm, '');
  assert.equal(await copiedText(page, 760, 300), listing);
  await context.close();
});

test('Das Programm: übernommene Gewichte überdauern das Neuladen der Seite', limit, async () => {
  const context = await newContext();
  let page = await openPage(context, 'vadoredizavoz.html?karte=kasten');
  assert.equal(await fileInPage(page, '/work/temp.ini'), null);
  const before = await copiedText(page, 760, 300);
  await click(page, 760, 560);
  await page.keyboard.press('Control+A');
  await page.keyboard.type('[Gewichte]');
  for (const line of ['', ' w1 = 2,5', ' w2 = 3', ' w3 = 1.5', ' w4 = 1']) {
    await page.keyboard.press('Enter');
    await page.keyboard.type(line);
  }
  await click(page, 720, 652);
  await settledPicture(page, 873, 669);
  assert.notEqual(await copiedText(page, 760, 300), before);
  const written = Buffer.from('[Gewichte]\r\n\r\n w1 = 2,5\r\n w2 = 3\r\n w3 = 1.5\r\n w4 = 1\r\n');
  assert.deepEqual(Buffer.from(await fileInPage(page, '/work/temp.ini')), written);
  // The storage is written after the program's write has returned.
  await page.waitForTimeout(1000);
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.programm === 'Running', null, { timeout: 60000 });
  assert.deepEqual(Buffer.from(await fileInPage(page, '/work/temp.ini')), written);
  await context.close();
});

test('Die Kartenwerkstatt: ein Klick setzt einen Ort, und die Auswertung folgt', limit, async () => {
  const context = await newContext();
  const page = await editorWithOneSite(context);
  // Each line of the analysis.
  const lines = [];
  await click(page, 760, 468);
  for (let i = 0; i < 4; ++i) {
    lines.push(await copiedLine(page));
    await page.keyboard.press('ArrowDown');
  }
  assert.deepEqual(lines, ['Schnittpunkte: 1 von höchstens 255', 'Gewichtssumme: 1.00',
                           'Minimum f = 0.00 an 1 Schnittpunkt:', '  P1 (3.00 / 4.00)']);
  await context.close();
});

test('Die Kartenwerkstatt: eine Quelle öffnen mit dem Dateidialog des Browsers und speichern als Download', limit, async () => {
  const context = await newContext();
  const page = await openPage(context, 'kartenwerkstatt.html');
  const source = readFileSync(join(repo, 'data', 'maps', 'kasten.ini'));
  // The click activates the window on a later turn of the page's loop, and a shortcut
  // works only after that.
  await click(page, 760, 300);
  await settledPicture(page, 1530, 720);
  const chooser = page.waitForEvent('filechooser');
  await page.keyboard.press('Control+O');
  await (await chooser).setFiles({ name: 'kasten.ini', mimeType: 'text/plain', buffer: source });
  await settledPicture(page, 1530, 720);
  await click(page, 760, 468);
  assert.equal(await copiedLine(page), 'Schnittpunkte: 12 von höchstens 255');

  const download = page.waitForEvent('download');
  await page.keyboard.press('Control+S');
  const saved = await download;
  assert.equal(saved.suggestedFilename(), 'kasten.ini');
  // The saved source makes the map that the shipped one makes.
  const folder = mkdtempSync(join(tmpdir(), 'gespeichert-'));
  await saved.saveAs(join(folder, 'kasten.ini'));
  mkdirSync(join(folder, 'karte'));
  execFileSync(mapmaker, ['build', join(folder, 'kasten.ini'), join(folder, 'karte')]);
  assert.deepEqual(readFileSync(join(folder, 'karte', 'kasten.ini')),
                   readFileSync(join(linuxRun, 'maps', 'kasten.ini')));
  rmSync(folder, { recursive: true });

  // The worksheet from the menu "Datei", a download too: a PDF of two pages, the task
  // and the solution.
  const sheet = page.waitForEvent('download');
  await page.keyboard.press('Alt+D');
  await settledPicture(page, 1530, 720);
  await page.keyboard.press('A');
  const worksheet = await sheet;
  assert.equal(worksheet.suggestedFilename(), 'kasten.pdf');
  const pdf = readFileSync(await worksheet.path()).toString('latin1');
  assert.ok(pdf.startsWith('%PDF-'));
  assert.equal(pdf.match(/\/Type \/Page\b/g).length, 2);
  await context.close();
});

test('Das Programm: ein Meldungsfenster wartet auf den Benutzer, und das Programm läuft weiter', limit, async () => {
  const context = await newContext();
  // The map "null" has the weight sum 0: an information box says so as the map loads.
  const page = await openPage(context, 'vadoredizavoz.html?karte=null');
  const withBox = await settledPicture(page, 873, 669);
  assert.equal(await page.evaluate(() => document.body.dataset.programm), 'Running');
  // The box's button "OK", pressed.
  await click(page, 812, 406);
  const closed = await settledPicture(page, 873, 669);
  assert.ok(differingPixels(withBox, closed, 0, 0, 873, 669) > 10000);
  assert.equal(await page.evaluate(() => document.body.dataset.programm), 'Running');
  assert.match(await copiedText(page, 760, 300), /\(9\.00 \/ 3\.00\) \| 0\.00/);
  await context.close();
});

test('Die Kartenwerkstatt: ihre Dialoge warten auf den Benutzer, und die exportierte Karte zeigt das Programm', limit, async () => {
  const context = await newContext();
  const page = await editorWithOneSite(context);
  // The export dialog, its name typed and taken with Enter, into the browser's storage.
  await page.keyboard.press('Control+E');
  await settledPicture(page, 1530, 720);
  await page.keyboard.press('Control+A');
  await page.keyboard.type('eins');
  const download = page.waitForEvent('download');
  await page.keyboard.press('Enter');
  // The map also leaves the page as a ZIP for the program's folder on a computer: the
  // exported files, and the shipped catalogue with the map added.
  const zip = await download;
  assert.equal(zip.suggestedFilename(), 'eins.zip');
  const zipPath = await zip.path();
  assert.deepEqual(execFileSync('unzip', ['-Z1', zipPath]).toString().split('\n').filter(Boolean).sort(),
                   ['maps/eins.bmp', 'maps/eins.ini', 'maps/index.txt']);
  const unzipped = (name) => execFileSync('unzip', ['-p', zipPath, name], { maxBuffer: 1 << 24 });
  assert.deepEqual(unzipped('maps/index.txt'),
                   Buffer.concat([readFileSync(join(linuxRun, 'maps', 'index.txt')), Buffer.from('eins\r\n')]));
  for (const name of ['eins.ini', 'eins.bmp'])
    assert.deepEqual(unzipped('maps/' + name), Buffer.from(await fileInPage(page, '/store/maps/' + name)));
  await settledPicture(page, 1530, 720);
  // The box that says where the map went opens the program's page, whose chooser lists
  // the map after the shipped ones.
  const opened = context.waitForEvent('page');
  await click(page, 784, 378);
  const program = await opened;
  await program.waitForFunction(() => document.body.dataset.programm === 'Running', null, { timeout: 60000 });
  await program.waitForTimeout(500);
  const catalogue = Buffer.from(await fileInPage(program, '/work/maps/index.txt')).toString();
  assert.match(catalogue, /^kasten\r\n(.*\r\n)*eins\r\n$/);
  // The chooser's list, opened by its arrow; its last entry, picked with the keyboard.
  await click(program, 853, 34);
  await settledPicture(program, 873, 669);
  await program.keyboard.press('End');
  await program.keyboard.press('Enter');
  await settledPicture(program, 873, 669);
  assert.equal(await copiedText(program, 760, 300),
               '       X       |  f(X)\n---------------+--------\n (3.00 / 4.00) | 0.00\n');
  await program.close();

  // Back in the editor's page, whose window has the keyboard again after the box: a new
  // map asks first, as the map is changed; "Verwerfen" empties it.
  await page.bringToFront();
  await settledPicture(page, 1530, 720);
  await page.keyboard.press('Control+N');
  await settledPicture(page, 1530, 720);
  await click(page, 877, 379);
  await settledPicture(page, 1530, 720);
  await click(page, 760, 468);
  assert.equal(await copiedLine(page), 'Noch keine Orte: ein Klick auf die Karte setzt einen Ort.');
  await context.close();
});
