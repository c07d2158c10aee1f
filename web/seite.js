// Starts one of the site's programs in the page's canvas with Qt's loader, and says in
// the status line how far it is. The loader is kept as window.programm, so that a test
// (or a curious user's console) can reach the program's file system.
function startProgram(name, environment) {
  const canvas = document.getElementById('fenster');
  const status = document.getElementById('status');
  const say = (text) => { status.textContent = text; status.hidden = false; };
  window.programm = QtLoader({
    canvasElements: [canvas],
    environment: environment || {},
    showLoader: () => say('Das Programm wird geladen …'),
    showError: (text) => say('Das Programm kann hier nicht laufen: ' + text),
    showExit: () => say('Das Programm ist beendet.'),
    showCanvas: () => { status.hidden = true; },
    statusChanged: (state) => { document.body.dataset.programm = state; },
  });
  if (!window.programm.canLoadQt)
    say('Dieser Browser kann das Programm nicht ausführen: es braucht WebAssembly und WebGL.');
  else
    window.programm.loadEmscriptenModule(name);
}
