// Starts one of the site's programs in the page's window element with Qt's loader, and
// says in the status line how far it is. The program's module is kept as
// window.programm, so that a test (or a curious user's console) can reach its file
// system; document.body.dataset.programm says "Running" once its event loop runs.
async function startProgram(name, environment) {
  const container = document.getElementById('fenster');
  const status = document.getElementById('status');
  const say = (text) => { status.textContent = text; status.hidden = false; };
  const webgl = document.createElement('canvas').getContext('webgl2');
  if (typeof WebAssembly !== 'object' || !webgl) {
    say('Dieser Browser kann das Programm nicht ausführen: es braucht WebAssembly und WebGL.');
    return;
  }
  const loading = status.textContent;
  const megabytes = (bytes) => (bytes / 1e6).toLocaleString('de-DE', { minimumFractionDigits: 1, maximumFractionDigits: 1 });
  let loaded;
  try {
    loaded = await fetchProgram(document.querySelector('link[href$=".wasm"]'), document.querySelector('link[href$=".data"]'),
                                (arrived, total) => say(`${loading} ${megabytes(arrived)} von ${megabytes(total)} MB`));
  } catch (error) {
    say(`Das Programm konnte nicht geladen werden (${error.message}). Bitte die Seite neu laden.`);
    return;
  }
  const config = {
    // The folder's package, which the program would fetch itself otherwise.
    getPreloadedPackage: () => loaded.folder,
    qt: {
      module: loaded.module,
      entryFunction: window[name + '_entry'],
      containerElements: [container],
      environment: environment || {},
      onLoaded: () => { status.hidden = true; },
      onExit: (exit) => {
        document.body.dataset.programm = 'Exited';
        say(exit.crashed ? 'Das Programm kann hier nicht laufen: ' + exit.text : 'Das Programm ist beendet.');
      },
    },
  };
  // Qt takes files through the browser's file pickers where the browser has them
  // (Chromium's), elsewhere through a file field and downloads: the pages keep the
  // latter everywhere, so that a saved map and an exported ZIP arrive as downloads in
  // every browser.
  window.showOpenFilePicker = undefined;
  window.showSaveFilePicker = undefined;
  // The loader's configuration becomes the program's module.
  window.programm = config;
  try {
    await qtLoad(config);
  } catch {
    return;
  }
  if (document.body.dataset.programm === 'Exited')
    return;
  pressScreenReaderButton(container);
  letTabCrossWindow(container);
  letTouchZoomAndHold(container);
  document.body.dataset.programm = 'Running';
}

// Fetches the program's code and its folder's package, which the page's preload links
// name, and tells show(arrived, total) how many of their bytes have arrived. Where the
// server sends the code as application/wasm, the browser compiles it while it arrives,
// and may keep the compiled code beside the file in its cache.
async function fetchProgram(codeLink, dataLink, show) {
  const links = [codeLink, dataLink];
  const fileName = (link) => new URL(link.href).pathname.split('/').pop();
  const responses = await Promise.all(links.map(async (link) => {
    let response;
    try {
      response = await fetch(link.href);
    } catch {
      throw new Error(`${fileName(link)}: keine Verbindung`);
    }
    if (!response.ok)
      throw new Error(`${fileName(link)}: HTTP ${response.status}`);
    return response;
  }));
  // The bytes arrive decoded; a file the server sends compressed counts with its size as
  // sent, so that the line follows the network.
  const stored = links.map((link) => Number(link.dataset.bytes));
  const sent = responses.map((response, i) => {
    const length = Number(response.headers.get('Content-Length'));
    return response.headers.has('Content-Encoding') && length > 0 ? length : stored[i];
  });
  const arrived = links.map(() => 0);
  const sum = (values) => values.reduce((a, b) => a + b, 0);
  // Reads a body to its end, counting it, and returns its bytes if asked to keep them.
  const read = async (response, i, keep) => {
    const chunks = [];
    const reader = response.body.getReader();
    for (let chunk; !(chunk = await reader.read()).done;) {
      if (keep)
        chunks.push(chunk.value);
      arrived[i] = Math.min(arrived[i] + chunk.value.length * sent[i] / stored[i], sent[i]);
      show(sum(arrived), sum(sent));
    }
    return keep ? new Blob(chunks).arrayBuffer() : null;
  };
  const [code, data] = responses;
  const compile = async () => {
    try {
      if (code.headers.get('Content-Type')?.trim().toLowerCase() !== 'application/wasm')
        return await WebAssembly.compile(await read(code, 0, true));
      const counted = code.clone();
      return (await Promise.all([WebAssembly.compileStreaming(code), read(counted, 0, false)]))[0];
    } catch (error) {
      throw error instanceof WebAssembly.CompileError ? new Error(`${fileName(codeLink)}: unvollständig oder beschädigt`) : error;
    }
  };
  show(0, sum(sent));
  const [module, folder] = await Promise.all([compile(), read(data, 1, true)]);
  return { module, folder };
}

// On a touch screen two fingers zoom and pan the page over the window as beside it (Qt
// takes every touch for itself otherwise), and a long press is the right button's
// click, which opens a context menu.
function letTouchZoomAndHold(container) {
  const window = container.querySelector('#qt-shadow-container')?.shadowRoot;
  if (!window)
    return;
  const style = document.createElement('style');
  style.textContent = '.qt-screen div, .qt-screen canvas { touch-action: pinch-zoom; }';
  window.appendChild(style);
  let held = null;
  const release = () => { clearTimeout(held?.timer); held = null; };
  window.addEventListener('touchstart', (event) => {
    release();
    if (event.touches.length !== 1)
      return;
    const { clientX, clientY } = event.touches[0];
    held = { clientX, clientY, timer: setTimeout(() => {
      const target = window.elementFromPoint(clientX, clientY);
      for (const [type, buttons] of [['pointerdown', 2], ['pointerup', 0]])
        target?.dispatchEvent(new PointerEvent(type, { bubbles: true, composed: true, clientX, clientY,
          button: 2, buttons, pointerType: 'mouse', pointerId: 1, isPrimary: true }));
      held = null;
    }, 600) };
  }, { capture: true, passive: true });
  window.addEventListener('touchmove', (event) => {
    const touch = event.touches[0];
    if (held && Math.hypot(touch.clientX - held.clientX, touch.clientY - held.clientY) > 10)
      release();
  }, { capture: true, passive: true });
  window.addEventListener('touchend', release, { capture: true, passive: true });
  window.addEventListener('touchcancel', release, { capture: true, passive: true });
}

// Qt mirrors the window's fields into the page for screen readers once its hidden
// button, whose text is Qt's own, is pressed; the page presses it for every user.
function pressScreenReaderButton(container) {
  const window = container.querySelector('#qt-shadow-container')?.shadowRoot;
  for (const button of window?.querySelectorAll('button') ?? [])
    if (button.textContent === 'Enable Screen Reader')
      button.click();
}

// Tab between the page and the window. While the window has the keyboard, the browser's
// focus is in Qt's own hidden text field at the page's end: as a Tab stop of the page it
// would be the "next field" after the window, and Tab at the window's last field would
// stay in it. And Tab from the page into the window would give the keyboard to whichever
// of Qt's hidden elements comes first, while the program's own field kept it: the
// program gives it to its first field instead (its last for Shift+Tab), as Tab enters a
// form.
function letTabCrossWindow(container) {
  for (const input of document.body.querySelectorAll(':scope > input'))
    if ('data-qinputcontext' in input)
      input.tabIndex = -1;
  let tab = null;
  const note = (event) => { tab = event.key === 'Tab' ? { forward: !event.shiftKey } : null; };
  document.addEventListener('keydown', note, { capture: true });
  document.addEventListener('pointerdown', note, { capture: true });
  container.addEventListener('focusin', (event) => {
    if (tab && !container.contains(event.relatedTarget))
      window.programm.enterWindow(tab.forward);
  });
}

// Called by the program when Tab leaves its window at its last field (Shift+Tab at its
// first): the page's next (previous) field outside the window takes the keyboard, as
// the browser's Tab would go on, round to the page's other end.
window.leaveWindow = (forward) => {
  const container = document.getElementById('fenster');
  const fields = [...document.querySelectorAll('a[href], button, input, select, textarea, [tabindex]')]
    .filter((field) => field.tabIndex >= 0 && !container.contains(field));
  const follows = (field) => container.compareDocumentPosition(field) & Node.DOCUMENT_POSITION_FOLLOWING;
  const next = forward ? fields.find(follows) ?? fields[0] : fields.findLast((field) => !follows(field)) ?? fields.at(-1);
  next?.focus();
};

// Called by the program with the lines a screen reader should hear of a result: each a
// paragraph of the page's polite live region, put in anew, so that the same readout
// twice is read twice.
window.announce = (lines) => {
  const paragraph = (line) => Object.assign(document.createElement('p'), { textContent: line });
  document.getElementById('ansage')?.replaceChildren(...lines.map(paragraph));
};

// While the editor's map has changes not saved, leaving the page (a reload, Back, another
// address, closing the tab) asks first, as the editor asks before a new map.
window.addEventListener('beforeunload', (event) => {
  if (window.programm?.mapChanged?.())
    event.preventDefault();
});

// The editor keeps the draft of a changed map in the browser's storage under its tab's
// key (editor/map_draft.h). The key lives in the tab's sessionStorage, so that a reload
// finds its own draft, and is held by a Web Lock for as long as the page is open: a tab
// opened as a copy of another, whose sessionStorage comes along, takes a key of its own,
// and a new tab offers only drafts whose keys no open tab holds. Returns the program's
// environment: its key and the keys held by the others.
async function draftKeys() {
  const prefix = 'vadoredizavoz-entwurf-';
  const fresh = () => Date.now().toString(36) + Math.random().toString(36).slice(2, 10);
  let key = sessionStorage.getItem('entwurf') || fresh();
  // Without Web Locks (a page not served over HTTPS or from this computer) no tab knows
  // the others': each offers every draft but its own.
  if (!navigator.locks) {
    sessionStorage.setItem('entwurf', key);
    return { VADO_ENTWURF: key };
  }
  const hold = (name) => new Promise((resolve) =>
    navigator.locks.request(name, { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      // Held until the page goes.
      return lock && new Promise(() => {});
    }));
  while (!(await hold(prefix + key)))
    key = fresh();
  sessionStorage.setItem('entwurf', key);
  const { held } = await navigator.locks.query();
  const others = held.map((lock) => lock.name).filter((name) => name.startsWith(prefix) && name !== prefix + key);
  return { VADO_ENTWURF: key, VADO_ENTWUERFE_OFFEN: others.map((name) => name.slice(prefix.length)).join(',') };
}
