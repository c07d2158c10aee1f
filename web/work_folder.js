// The program's folder in the page, /work: what the program ships is preloaded there.
// What a user's work lives in is kept in the browser's storage (IndexedDB, mounted at
// /store and shared by the site's pages), so that it outlasts a reload: "temp.ini" with
// the weights last applied, copied into /work at start and back after each write, and
// the maps the editor exports into /store, which the program's page adds to its own.
const keptFiles = ['temp.ini'];

function copyFile(from, to) {
  FS.writeFile(to, FS.readFile(from));
}

function exists(path) {
  return FS.analyzePath(path).exists;
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdirTree('/work');
  FS.mkdir('/store');
  FS.mount(IDBFS, {}, '/store');
  addRunDependency('store');
  FS.syncfs(true, function (error) {
    if (error)
      console.warn('Der Speicher des Browsers ist nicht lesbar: ' + error);
    for (const name of keptFiles)
      if (exists('/store/' + name))
        copyFile('/store/' + name, '/work/' + name);
    FS.chdir('/work');
    removeRunDependency('store');
  });
});

// Called by the program after each write it has finished.
Module.keepFiles = function () {
  for (const name of keptFiles)
    if (exists('/work/' + name))
      copyFile('/work/' + name, '/store/' + name);
  FS.syncfs(false, function (error) {
    if (error)
      console.warn('Der Speicher des Browsers ist nicht beschreibbar: ' + error);
  });
};
