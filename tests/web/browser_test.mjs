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

// A point of the program's window, in the page: inside the window element's frame, where
// the page may show the window scaled (to fit a small screen).
async function windowPoint(page, x, y) {
  const box = await page.locator('#fenster').boundingBox();
  const { width, left, top } = await page.evaluate(() => {
    const element = document.getElementById('fenster');
    return { width: element.offsetWidth, left: element.clientLeft, top: element.clientTop };
  });
  const scale = box.width / width;
  return { x: box.x + (left + x) * scale, y: box.y + (top + y) * scale };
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

// The pixels of a rectangle of the picture that differ from the other picture's by more
// than the tolerance in a colour.
function differingPixels(a, b, left, top, width, height, tolerance = 0) {
  let count = 0;
  for (let y = top; y < top + height; ++y)
    for (let x = left; x < left + width; ++x) {
      const i = (a.width * y + x) * 4, j = (b.width * y + x) * 4;
      if ([0, 1, 2].some((c) => Math.abs(a.data[i + c] - b.data[j + c]) > tolerance))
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
    const fs = window.programm.FS;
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
  // marker on the minimum and the pin, pixel for pixel, but for the edges of the
  // glyphs, which the page's own FreeType (Qt's, newer than Linux's) shades a few
  // levels apart (up to 13 of 255).
  const linux = PNG.sync.read(readFileSync(join(repo, 'docs', 'window.png')));
  const shown = await windowPicture(page, 873, 669);
  assert.equal(differingPixels(shown, linux, 4, 4, 660, 660, 16), 0);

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

// The lines the page's polite live region holds, which a screen reader says when they come.
function spokenLines(page) {
  return page.evaluate(() => [...document.querySelectorAll('[aria-live="polite"] p')].map((p) => p.textContent));
}

test('Die Kartenwerkstatt: ein Klick setzt einen Ort, und die Auswertung folgt', limit, async () => {
  const context = await newContext();
  const page = await editorWithOneSite(context);
  // Each line of the analysis.
  const lines = [];
  await click(page, 760, 577);
  for (let i = 0; i < 4; ++i) {
    lines.push(await copiedLine(page));
    await page.keyboard.press('ArrowDown');
  }
  assert.deepEqual(lines, ['Schnittpunkte: 1 von höchstens 255', 'Gewichtssumme: 1.00',
                           'Minimum f = 0.00 an 1 Schnittpunkt:', '  P1 (3.00 / 4.00)']);
  // A screen reader hears the same lines once the click has set the site.
  assert.deepEqual(await spokenLines(page), lines);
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
  await click(page, 760, 577);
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
  // The box's button "OK", pressed: the box stands in the middle of the window.
  await click(page, 595, 329);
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
  await click(page, 837, 347);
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
  await click(page, 868, 347);
  await settledPicture(page, 1530, 720);
  await click(page, 760, 577);
  assert.equal(await copiedLine(page), 'Noch keine Orte: ein Klick auf die Karte setzt einen Ort.');
  await context.close();
});

// A student's tablet: touch and no mouse, two device pixels a CSS pixel, in landscape
// and in portrait.
const tablets = [{ width: 1024, height: 768 }, { width: 800, height: 1280 }];

async function tabletContext(viewport) {
  const context = await browser.newContext({ viewport, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
  return context;
}

async function tap(page, x, y) {
  const p = await windowPoint(page, x, y);
  await page.touchscreen.tap(p.x, p.y);
}

// Text as an on-screen keyboard or an input method gives it, without a key press: the
// browser's own insertion, and a composition that the input method then commits.
const textInputs = {
  'eingefügt': (page, text) => page.keyboard.insertText(text),
  'zusammengesetzt': async (page, text) => {
    const cdp = await page.context().newCDPSession(page);
    for (let i = 1; i <= text.length; ++i)
      await cdp.send('Input.imeSetComposition', { text: text.slice(0, i), selectionStart: i, selectionEnd: i });
    await cdp.send('Input.insertText', { text });
    await cdp.detach();
  },
};

// The window's text box at (x / y), emptied by a tap and the keyboard's select all, then
// given the text.
async function enterText(page, how, x, y, text) {
  await tap(page, x, y);
  await page.waitForTimeout(300);
  await page.keyboard.press('Control+A');
  await page.keyboard.press('Delete');
  await textInputs[how](page, text);
  await page.waitForTimeout(300);
}

for (const viewport of tablets)
  for (const how of Object.keys(textInputs))
    test(`Auf dem Tablet ${viewport.width} × ${viewport.height}: Text ${how} ohne Tastendruck erreicht das Gewichtsfeld`, limit, async () => {
      const context = await tabletContext(viewport);
      const program = await openPage(context, 'vadoredizavoz.html?karte=kasten');
      const words = 'w1 = 2,5 Übung ß éè日本';
      await enterText(program, how, 760, 560, words);
      assert.equal(await copiedText(program, 760, 560), words);
      await context.close();
    });

for (const viewport of tablets)
  for (const how of Object.keys(textInputs))
    test(`Auf dem Tablet ${viewport.width} × ${viewport.height}: Text ${how} ohne Tastendruck erreicht eine Zelle der Kartenwerkstatt`, limit, async () => {
      const context = await tabletContext(viewport);
      const editor = await editorWithOneSite(context);
      // The site's weight, the table's last cell, opened for editing by a double click.
      const cell = await windowPoint(editor, 885, 131);
      await editor.mouse.dblclick(cell.x, cell.y);
      await editor.waitForTimeout(300);
      await editor.keyboard.press('Control+A');
      await textInputs[how](editor, '2.7');
      await editor.keyboard.press('Enter');
      await settledPicture(editor, 1530, 720);
      await click(editor, 760, 577);
      await editor.keyboard.press('ArrowDown');
      assert.equal(await copiedLine(editor), 'Gewichtssumme: 2.70');
      await context.close();
    });

// The page's accessibility tree as a screen reader gets it: each node's role, name and
// value.
async function accessibleNodes(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((node) => !node.ignored)
    .map((node) => ({ role: node.role?.value, name: node.name?.value ?? '', value: node.value?.value ?? '' }));
}

test('Das Programm für Bildschirmleser: die Felder mit Namen und Wert, Ergebnisse vorgelesen, Tab und Umschalt+Tab verlassen das Fenster', limit, async () => {
  const context = await newContext();
  const page = await openPage(context, 'vadoredizavoz.html?karte=kasten');
  // The listing of the map chosen at start is too long to read out: its gist is.
  const gist = ['12 Schnittpunkte', 'Minimum f = 15.50 an 1 Schnittpunkt:', '(5.00 / 5.00)'];
  assert.deepEqual(await spokenLines(page), gist);
  await click(page, 4 + 330, 4 + 330);
  await settledPicture(page, 873, 669);
  assert.deepEqual(await spokenLines(page), ['(4.50 / 4.50)  ->  16.25']);
  const nodes = await accessibleNodes(page);
  const node = (role, name) => nodes.find((n) => n.role === role && n.name === name);
  assert.ok(node('combobox', 'Karte wählen:'), 'the chooser');
  assert.ok(node('textbox', 'Gewichte:'), 'the weights box');
  assert.ok(node('textbox', 'Schnittpunkte:'), 'the listing');
  assert.equal(node('textbox', 'Aktueller Cursor:')?.value, '(4.50 / 4.50)  ->  16.25');
  for (const name of ['Übernehmen', 'Zurücksetzen'])
    assert.ok(node('button', name), name);

  // Shift+Tab from the listing, the window's first field, leaves the window for the
  // page's links before it.
  const focused = () => page.evaluate(() => document.activeElement?.textContent);
  await click(page, 760, 300);
  await page.waitForTimeout(300);
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(), 'Kartenwerkstatt');
  // Tab from "Zurücksetzen", its last, leaves it for the page's next link: round to the
  // page's first, as nothing follows the window.
  // It resets the weights, and the listing's gist is read out again.
  await click(page, 820, 652);
  await settledPicture(page, 873, 669);
  assert.deepEqual(await spokenLines(page), gist);
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Start');
  // Tab from the links into the window reaches its first field again, which Shift+Tab
  // leaves at once.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.waitForTimeout(300);
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(), 'Kartenwerkstatt');
  await context.close();
});

// The weights box given these lines and applied, as a user types them.
async function applyWeights(page, lines) {
  await click(page, 760, 560);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(lines[0]);
  for (const line of lines.slice(1)) {
    await page.keyboard.press('Enter');
    await page.keyboard.type(line);
  }
  await click(page, 720, 652);
  await settledPicture(page, 873, 669);
}

test('Zwei Tabs: eine exportierte Karte und die zuletzt übernommenen Gewichte gehen nicht verloren', limit, async () => {
  const context = await newContext();
  // The editor's page reads the storage first, then a program tab applies weights, then
  // the editor exports: each page writes only its own file.
  const editor = await editorWithOneSite(context);
  const program = await openPage(context, 'vadoredizavoz.html?karte=kasten');
  await applyWeights(program, ['[Gewichte]', '', ' w1 = 0.7', ' w2 = 3', ' w3 = 1.5', ' w4 = 1']);
  const applied = await fileInPage(program, '/work/temp.ini');
  await editor.bringToFront();
  await editor.keyboard.press('Control+E');
  await settledPicture(editor, 1530, 720);
  await editor.keyboard.press('Control+A');
  await editor.keyboard.type('zwei');
  const download = editor.waitForEvent('download');
  await editor.keyboard.press('Enter');
  await download;
  await settledPicture(editor, 1530, 720);
  // And the program tab applies again after the export.
  await program.bringToFront();
  await applyWeights(program, ['[Gewichte]', '', ' w1 = 0.7', ' w2 = 3', ' w3 = 1.5', ' w4 = 1']);
  await program.waitForTimeout(1000);

  const later = await openPage(context, 'vadoredizavoz.html');
  assert.deepEqual(await fileInPage(later, '/work/temp.ini'), applied);
  const catalogue = Buffer.from(await fileInPage(later, '/work/maps/index.txt')).toString();
  assert.match(catalogue, /\r\nzwei\r\n$/);

  // The program's tab that was open during the export lists the map too, last.
  await program.bringToFront();
  await click(program, 853, 34);
  await settledPicture(program, 873, 669);
  await program.keyboard.press('End');
  await program.keyboard.press('Enter');
  await settledPicture(program, 873, 669);
  assert.equal(await copiedText(program, 760, 300),
               '       X       |  f(X)\n---------------+--------\n (3.00 / 4.00) | 0.00\n');
  await context.close();
});

test('Zwei Tabs des Programms: der ältere übernimmt die neueren Gewichte, bevor er seine eigene Änderung anwendet', limit, async () => {
  const context = await newContext();
  const older = await openPage(context, 'vadoredizavoz.html?karte=kasten');
  const newer = await openPage(context, 'vadoredizavoz.html?karte=kasten');
  await applyWeights(newer, ['[Gewichte]', '', ' w1 = 0.7', ' w2 = 3', ' w3 = 1.5', ' w4 = 1']);
  // The older tab's own edit: its last weight, at the box's end.
  await older.bringToFront();
  await settledPicture(older, 873, 669);
  await click(older, 760, 560);
  await older.keyboard.press('Control+End');
  for (let i = 0; i < 6; ++i)
    await older.keyboard.press('Backspace');
  await older.keyboard.type('2.5');
  await click(older, 720, 652);
  await settledPicture(older, 873, 669);
  const applied = Buffer.from(await fileInPage(older, '/work/temp.ini')).toString();
  assert.match(applied, / w1 = 0.700\r\n/);
  assert.match(applied, / w4 = 2.5\r\n$/);
  await context.close();
});

test('Die Kartenwerkstatt: wer die Seite mit einer geänderten Karte verlässt, wird gefragt', limit, async () => {
  const context = await newContext();
  const asked = async (page) => {
    let question = null;
    page.on('dialog', (dialog) => { question = dialog.type(); dialog.accept(); });
    await page.close({ runBeforeUnload: true });
    await page.waitForEvent('close');
    return question;
  };
  // A click that changes nothing, as the browser asks only after the user has acted.
  const unchanged = await openPage(context, 'kartenwerkstatt.html');
  await click(unchanged, 760, 577);
  assert.equal(await asked(unchanged), null);
  assert.equal(await asked(await editorWithOneSite(context)), 'beforeunload');
  await context.close();
});

// The mean grey value of each block of a picture's rectangle, the blocks a size in CSS
// pixels at the picture's scale: what stays of a drawing when the pixel ratio changes,
// while each glyph's and line's edges fall elsewhere.
function blockGreys(picture, scale, [left, top, width, height], block) {
  const greys = [];
  for (let by = 0; by + block <= height; by += block)
    for (let bx = 0; bx + block <= width; bx += block) {
      let sum = 0, count = 0;
      for (let y = Math.floor((top + by) * scale); y < Math.floor((top + by + block) * scale); ++y)
        for (let x = Math.floor((left + bx) * scale); x < Math.floor((left + bx + block) * scale); ++x) {
          const i = (picture.width * y + x) * 4;
          sum += (picture.data[i] * 3 + picture.data[i + 1] * 6 + picture.data[i + 2]) / 10;
          ++count;
        }
      greys.push(sum / count);
    }
  return greys;
}

test('Das Programm bei jedem Zoom: das ganze Fenster ist gezeichnet wie bei 100 %', limit, async () => {
  const shownAt = async (zoom) => {
    const context = await browser.newContext({ viewport: { width: 1600, height: 1000 }, deviceScaleFactor: zoom });
    const page = await openPage(context, 'vadoredizavoz.html?karte=kasten');
    await click(page, 4 + 330, 4 + 330);
    await settledPicture(page, 873, 669);
    const p = await windowPoint(page, 0, 0);
    const picture = PNG.sync.read(await page.screenshot({ clip: { x: p.x, y: p.y, width: 873, height: 669 }, scale: 'device' }));
    await context.close();
    return picture;
  };
  const whole = await shownAt(1);
  // The window's parts, each of which must be drawn: the map area, and the panel with
  // the chooser, the readout, the listing, the weights and the buttons.
  const parts = { Karte: [4, 4, 660, 660], Tafel: [668, 0, 205, 669] };
  for (const zoom of [0.5, 0.67, 0.8, 1.25, 1.5, 3]) {
    const shown = await shownAt(zoom);
    const factor = shown.width / 873;
    for (const [name, part] of Object.entries(parts)) {
      const expected = blockGreys(whole, 1, part, 8), got = blockGreys(shown, factor, part, 8);
      const difference = expected.reduce((sum, grey, i) => sum + Math.abs(grey - got[i]), 0) / expected.length;
      assert.ok(difference < 8, `${name} bei ${zoom * 100} %: mittlere Abweichung der Blöcke ${difference.toFixed(1)}`);
    }
  }
});
