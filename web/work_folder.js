// The program's folder in the page, /work: what the program ships is preloaded there.
// What a user's work lives in is kept in the browser's storage (IndexedDB, mounted at
// /store and shared by the site's pages), so that it outlasts a reload: "temp.ini" with
// the weights last applied, copied into /work at start and back after each write, and
// the maps the editor exports into /store, which the program's page adds to its own.
const keptFiles = { '/work/temp.ini': '/store/temp.ini' };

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
    for (const [name, kept] of Object.entries(keptFiles))
      if (exists(kept))
        copyFile(kept, name);
    FS.chdir('/work');
    removeRunDependency('store');
  });
});

const warnUnwritable = (error) => console.warn('Der Speicher des Browsers ist nicht beschreibbar: ' + error);

// The site's pages in other tabs hear of each file one of them has kept.
const otherTabs = typeof BroadcastChannel === 'function' ? new BroadcastChannel('vadoredizavoz-speicher') : null;

// Called by the program for each file whose write it has finished. Only that file (and
// the folders above it) goes to the storage: writing the whole tree back would also
// write back what another tab had changed since this page read it, and remove what it
// had added.
Module.keepFile = function (written) {
  const path = FS.lookupPath(written).path;
  const kept = keptFiles[path] || path;
  if (!kept.startsWith('/store/'))
    return;
  if (kept !== path)
    copyFile(path, kept);
  const entries = [];
  for (let at = kept.indexOf('/', 7); at > 0; at = kept.indexOf('/', at + 1))
    entries.push(kept.slice(0, at));
  entries.push(kept);
  // Weights belong to the map they were applied to.
  const message = { file: kept, map: Module.shownMap ? Module.shownMap() : '' };
  IDBFS.getDB('/store', function (error, db) {
    if (error)
      return warnUnwritable(error);
    const transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    for (const entry of entries)
      IDBFS.loadLocalEntry(entry, function (error, local) {
        if (!error)
          IDBFS.storeRemoteEntry(store, entry, local, function (error) {
            if (error)
              warnUnwritable(error);
          });
      });
    transaction.oncomplete = () => otherTabs?.postMessage(message);
  });
};

// Called by the program for each file it has removed (the editor's draft, once its map
// is saved): the storage forgets it too, and a later start does not find it.
// (The program names it by its whole path, which is gone from the folder now.)
Module.forgetFile = function (path) {
  if (!path.startsWith('/store/'))
    return;
  IDBFS.getDB('/store', function (error, db) {
    if (error)
      return warnUnwritable(error);
    const store = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite').objectStore(IDBFS.DB_STORE_NAME);
    IDBFS.removeRemoteEntry(store, path, function (error) {
      if (error)
        warnUnwritable(error);
    });
  });
};

// A file another tab has kept is read from the storage into this page's /store before
// the program hears of it: the program's page lists a map the editor has just exported,
// and takes weights applied in another tab to the map it shows.
if (otherTabs)
  otherTabs.onmessage = function ({ data }) {
    IDBFS.getDB('/store', function (error, db) {
      if (error)
        return console.warn('Der Speicher des Browsers ist nicht lesbar: ' + error);
      const store = db.transaction([IDBFS.DB_STORE_NAME], 'readonly').objectStore(IDBFS.DB_STORE_NAME);
      IDBFS.loadRemoteEntry(store, data.file, function (error, entry) {
        if (error || !entry)
          return;
        FS.mkdirTree(data.file.slice(0, data.file.lastIndexOf('/')));
        IDBFS.storeLocalEntry(data.file, entry, function () {
          for (const [name, kept] of Object.entries(keptFiles))
            if (kept === data.file) {
              copyFile(kept, name);
              Module.appliedWeightsChanged?.(data.map);
            }
          if (data.file.startsWith('/store/maps/'))
            Module.storedMapsChanged?.();
        });
      });
    });
  };
