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
  const config = {
    // The two programs preload the same folder, which the site holds once.
    locateFile: (file) => (file.endsWith('.data') ? 'karten.data' : file),
    qt: {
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
