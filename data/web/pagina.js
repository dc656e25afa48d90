// SPDX-FileCopyrightText: 2026 Talvenor
// SPDX-License-Identifier: GPL-3.0-or-later
"use strict";
(() => {
  const programma = document.currentScript.dataset.programma;
  const schermo = document.getElementById("schermo");
  const stato = document.getElementById("stato");

  // Only what the page says of itself: the program's own windows speak for themselves.
  function mostra(messaggio, consiglio) {
    document.getElementById("messaggio").textContent = messaggio;
    document.getElementById("consiglio").textContent = consiglio || "";
    schermo.hidden = true;
    stato.hidden = false;
    document.title = "Sidrella di astronomia";
  }

  // The program has ended: what was its part of the page goes, its keyboard with it, so that every key is
  // the browser's again; the page's message takes the focus, and a screen reader reads it.
  function fine(messaggio, consiglio) {
    mostra(messaggio, consiglio);
    // Named by what it says, which a screen reader then says as the focus comes to it: straight from the
    // program's keyboard, before that goes, never by way of the bare document.
    stato.setAttribute("aria-labelledby", "messaggio consiglio");
    stato.tabIndex = -1;
    stato.focus();
    applicazione.remove();
    schermo.replaceChildren();
  }

  // The keyboard is the program's from the start, inside its application: a screen reader then treats the
  // page as a program from the moment it has loaded, instead of starting to read the page aloud and taking
  // the focus along as it reads.
  const applicazione = document.getElementById("sidrella-applicazione");
  applicazione.tabIndex = 0;
  applicazione.focus({ preventScroll: true });

  // The keyboard comes back to the program from outside it (Tab from the document, where a screen reader's
  // reading keys took it; F6 or another window back) through the application, and on to
  // the element that carries the program's keyboard, which names the control with the focus. The
  // application holds the focus for a moment of its own: a screen reader meeting it there learns that keys
  // are the program's, as it would not from the control alone, and one still busy reading what came before
  // would take the focus's coming and going at once for nothing.
  const PAUSA_MS = 500;
  let fuori = false;
  let passaggio = 0;
  function tastieraDelProgramma() {
    return applicazione.querySelector(":scope > input");
  }
  // The element first on its own, then (two frames later, once the browser has told of it) naming the
  // control: a screen reader that did not take the application for a program takes a text input for one.
  function consegna() {
    clearTimeout(passaggio);
    passaggio = 0;
    const tastiera = tastieraDelProgramma();
    if (!tastiera || document.activeElement !== applicazione)
      return;
    const controllo = tastiera.getAttribute("aria-activedescendant");
    tastiera.removeAttribute("aria-activedescendant");
    tastiera.focus({ preventScroll: true });
    requestAnimationFrame(() => requestAnimationFrame(() => {
      if (controllo && !tastiera.hasAttribute("aria-activedescendant"))
        tastiera.setAttribute("aria-activedescendant", controllo);
    }));
  }
  function riprendi() {
    if (!tastieraDelProgramma())
      return;
    fuori = false;
    clearTimeout(passaggio);
    passaggio = setTimeout(consegna, PAUSA_MS);
  }
  applicazione.addEventListener("focus", riprendi);
  // A key pressed meanwhile is the program's: the hand-over is done at once, and the key goes on to it.
  applicazione.addEventListener("keydown", (e) => {
    if (!passaggio || e.target !== applicazione)
      return;
    consegna();
    const tastiera = tastieraDelProgramma();
    if (tastiera && document.activeElement === tastiera) {
      e.preventDefault();
      const { key, code, location, repeat, ctrlKey, shiftKey, altKey, metaKey } = e;
      tastiera.dispatchEvent(new KeyboardEvent("keydown", {
        key, code, location, repeat, ctrlKey, shiftKey, altKey, metaKey, bubbles: true, cancelable: true }));
    }
  });
  applicazione.addEventListener("focusout", (e) => {
    // Qt's screen is the program's own (it gives a window's canvas the focus as it shows the window).
    if (e.target.tagName === "INPUT" && !applicazione.contains(e.relatedTarget) && !schermo.contains(e.relatedTarget))
      fuori = true;
  });
  // Back on the element directly (the browser gives a page back its focused element, with or without
  // telling the element so): through the application again.
  function ritorno() {
    const tastiera = tastieraDelProgramma();
    if (fuori && tastiera && document.activeElement === tastiera)
      applicazione.focus({ preventScroll: true });
  }
  applicazione.addEventListener("focusin", ritorno);
  window.addEventListener("focus", ritorno);
  window.addEventListener("blur", () => {
    if (applicazione.contains(document.activeElement))
      fuori = true;
  });

  // A part of Qt's screen that takes the focus (a window's canvas, as Qt shows a window) hands it on to the
  // element that carries the program's keyboard.
  document.addEventListener("focusin", (e) => {
    const tastiera = tastieraDelProgramma();
    if (tastiera && schermo.contains(e.target))
      (fuori ? applicazione : tastiera).focus({ preventScroll: true });
  });

  function puoEseguire() {
    try {
      // The smallest valid module: "\0asm", version 1.
      return typeof WebAssembly === "object" &&
        WebAssembly.validate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]));
    } catch (e) {
      return false;
    }
  }

  // WebKitGTK gives Shift+Tab as a key it cannot name ("Unidentified", with the code "Tab"), which the
  // program would pass on to the browser: named here, before the program hears of it, as other browsers
  // name it.
  for (const tipo of ["keydown", "keyup"]) {
    window.addEventListener(tipo, (e) => {
      if (e.key === "Unidentified" && e.code === "Tab")
        Object.defineProperty(e, "key", { value: "Tab" });
    }, true);
  }

  // Ctrl with the wheel, which is also how a touchpad's pinch reaches the page, zooms the page: it is the
  // browser's, and the program, which would take it for its own, never hears of it.
  window.addEventListener("wheel", (e) => {
    if (e.ctrlKey)
      e.stopImmediatePropagation();
  }, { capture: true, passive: true });

  // The frames Qt draws around the windows, in its screen's shadow root: their captions in a sans serif,
  // as desktops frame (Qt names a Mac's face, and other systems fall back to a serif), dark on their light
  // grey under either colour scheme, and as much smaller as the program is shown smaller (at least 11 px).
  // Touch: a finger's tap or drag is the program's, as a mouse's; two fingers pinch and pan the page, which
  // the user may zoom.
  const cornici = `
    .title-bar { color: #000; }
    .title-bar .window-name { font-family: "Liberation Sans", Arial, Helvetica, sans-serif;
                              font-size: max(11px, calc(16px * var(--sidrella-scala, 1))); }
    .qt-screen div { touch-action: pinch-zoom; }`;

  function vesti(radice) {
    // A sheet made by the page's own code, which the page's policy allows where it refuses inline styles.
    const foglio = new CSSStyleSheet();
    foglio.replaceSync(cornici);
    radice.adoptedStyleSheets = [...radice.adoptedStyleSheets, foglio];
  }

  function carica(indirizzo) {
    return new Promise((riuscito, fallito) => {
      const script = document.createElement("script");
      script.src = indirizzo;
      script.onload = riuscito;
      script.onerror = fallito;
      document.body.appendChild(script);
    });
  }

  async function avvia() {
    if (!puoEseguire()) {
      mostra("Questo browser non può eseguire Sidrella di astronomia.",
             "Serve un browser che esegua WebAssembly: una versione recente di Chrome, Edge, Firefox o Safari.");
      return;
    }
    // The program's WebAssembly, the most of the page, asked for and compiled first, while its scripts
    // come; compiled from what arrives as it arrives where the server names its type.
    const modulo = fetch(`${programma}.wasm`).then((risposta) => {
      if (!risposta.ok)
        throw new Error(`${risposta.status} ${risposta.url}`);
      return risposta.headers.get("Content-Type") === "application/wasm"
        ? WebAssembly.compileStreaming(risposta)
        : risposta.arrayBuffer().then((byte) => WebAssembly.compile(byte));
    });
    // Not lost unseen when the scripts fail first: the loader reports it when it waits for it.
    modulo.catch(() => {});
    try {
      // The program's script and Qt's loader, only where they can run.
      await Promise.all([carica(`${programma}.js`), carica("qtloader.js")]);
    } catch (e) {
      mostra("Non è stato possibile caricare Sidrella di astronomia.", "Ricaricate la pagina per riprovare.");
      return;
    }
    try {
      // Qt makes its screen as the program starts, before the program's first window.
      new MutationObserver((cambiamenti, osservatore) => {
        const radice = document.getElementById("qt-shadow-container")?.shadowRoot;
        if (radice) {
          osservatore.disconnect();
          vesti(radice);
        }
      }).observe(schermo, { childList: true });
      await qtLoad({
        qt: {
          entryFunction: window[`${programma}_entry`],
          module: modulo,
          containerElements: [schermo],
          onLoaded: () => { stato.hidden = true; },
          onExit: (uscita) => {
            if (uscita.crashed)
              fine("Sidrella di astronomia si è interrotto per un errore.",
                   "Ricaricate la pagina per ricominciare.");
            else
              fine("Sidrella di astronomia è terminato.",
                   "Ricaricate la pagina per una nuova partita.");
          },
        },
      });
    } catch (e) {
      console.error(e);
      mostra("Non è stato possibile avviare Sidrella di astronomia.",
             "Ricaricate la pagina per riprovare.");
    }
  }

  avvia();
})();
