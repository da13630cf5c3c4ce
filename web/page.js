// The page's side of tavi: connects the terminal emulator, the canvas, the
// keys and the audio to the program (tavi.js and tavi.wasm), which does all
// the rest. The program calls the functions of taviPage.
"use strict";

(function () {
  const columns = 80;
  const rows = 25;
  const pictureWidth = 640;
  const pictureHeight = 480;
  // Below this font size the screen is unreadable: the page says so.
  const smallestFontSize = 7;

  // The 16 colours of the text screen, in the terminal's order.
  const theme = {
    background: "#000000", foreground: "#aaaaaa", cursor: "#aaaaaa",
    black: "#000000", red: "#aa0000", green: "#00aa00", yellow: "#aa5500",
    blue: "#0000aa", magenta: "#aa00aa", cyan: "#00aaaa", white: "#aaaaaa",
    brightBlack: "#555555", brightRed: "#ff5555", brightGreen: "#55ff55",
    brightYellow: "#ffff55", brightBlue: "#5555ff", brightMagenta: "#ff55ff",
    brightCyan: "#55ffff", brightWhite: "#ffffff",
  };

  const messageLine = document.getElementById("message");
  const canvas = document.getElementById("film");
  const filmFrame = document.getElementById("film-frame");
  const filmStatus = document.getElementById("film-status");
  const terminalElement = document.getElementById("terminal");
  const notes = new Map();

  function showNote(key, text) {
    if (text) {
      notes.set(key, text);
    } else {
      notes.delete(key);
    }
    messageLine.textContent = Array.from(notes.values()).join(" ");
    messageLine.hidden = notes.size === 0;
  }

  function fault(text) {
    showNote("fault", text);
    window.taviPage.state = "failed";
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    // The browser lets the audio go once the page is used.
  function resumeAudio() {
    if (audio !== null && audio.state === "suspended") {
      audio.resume();
    }
  }
  document.addEventListener("keydown", resumeAudio, true);
  document.addEventListener("mousedown", resumeAudio, true);

  window.taviPage = { state: "failed" };
    fault("Dieser Browser kann kein WebAssembly ausführen, darum läuft TAVI hier nicht. " +
          "Bitte einen aktuellen Browser verwenden.");
    return;
  }

  const terminal = new Terminal({
    cols: columns, rows: rows, fontSize: 16, theme: theme, cursorBlink: false,
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", monospace', scrollback: 0,
    allowTransparency: false, macOptionIsMeta: true,
  });
  terminal.open(terminalElement);
  const input = [];
  terminal.onData((data) => input.push(data));
  terminal.focus();

  // The terminal at the largest font size that fits the window, the canvas
  // at the largest whole factor that fits over it.
  function fit() {
    const width = terminalElement.offsetWidth || 1;
    const height = terminalElement.offsetHeight || 1;
    const size = terminal.options.fontSize;
    const fitting = Math.floor(size * Math.min(window.innerWidth / width,
                                               window.innerHeight / height));
    const fontSize = Math.max(smallestFontSize, Math.min(fitting, 32));
    if (fontSize !== size) {
      terminal.options.fontSize = fontSize;
    }
    showNote("narrow", fitting < smallestFontSize
      ? "Das Fenster ist zu klein für den Bildschirm von 80×25 Zeichen: " +
        "bitte das Fenster vergrößern."
      : "");
    const statusHeight = 24;
    const factor = Math.max(1, Math.floor(Math.min(window.innerWidth / pictureWidth,
                                                   (window.innerHeight - statusHeight) /
                                                   pictureHeight)));
    canvas.style.width = pictureWidth * factor + "px";
    canvas.style.height = pictureHeight * factor + "px";
  }
  window.addEventListener("resize", fit);
  fit();
  fit(); // the second time with the terminal's measured size at the new font

  const context = canvas.getContext("2d", { willReadFrequently: true });
  let audio = null;
  let voices = 0;
  // At most this many tones sound at once; more are dropped.
  const mostVoices = 12;

  function audioContext() {
    if (audio === null) {
      const AudioContextType = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextType) {
        return null;
      }
      audio = new AudioContextType();
      const limiter = audio.createDynamicsCompressor();
      limiter.threshold.value = -6;
      limiter.ratio.value = 20;
      limiter.connect(audio.destination);
      audio.limiter = limiter;
    }
    if (audio.state === "suspended") {
      audio.resume();
    }
    return audio;
  }

  // A sine tone with a short rise and fall, so that it does not click.
  function sound(hz, seconds) {
    const now = audio.currentTime;
    const ramp = Math.min(0.003, seconds / 3);
    const oscillator = audio.createOscillator();
    const gain = audio.createGain();
    oscillator.frequency.value = hz;
    gain.gain.setValueAtTime(0, now);
    gain.gain.linearRampToValueAtTime(0.15, now + ramp);
    gain.gain.setValueAtTime(0.15, now + seconds - ramp);
    gain.gain.linearRampToValueAtTime(0, now + seconds);
    oscillator.connect(gain).connect(audio.limiter);
    voices += 1;
    oscillator.onended = () => { voices -= 1; };
    oscillator.start(now);
    oscillator.stop(now + seconds);
  }

  window.taviPage = {
    state: "loading",
    terminal: terminal,
    // Every film shown: when it was shown and hidden (performance.now()) and
    // its last picture, in order, for whoever checks them.
    films: [],

    writeTerminal(text) {
      terminal.write(text);
    },
    takeInput() {
      return input.length > 0 ? input.shift() : null;
    },
    hasInput() {
      return input.length > 0;
    },
    showPicture(rgba, width, height) {
      if (filmFrame.hidden) {
        filmFrame.hidden = false;
        this.films.push({ shown: performance.now(), hidden: null, picture: null });
      }
      context.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
    },
    hidePicture() {
      if (!filmFrame.hidden) {
        const film = this.films[this.films.length - 1];
        film.hidden = performance.now();
        film.picture = context.getImageData(0, 0, pictureWidth, pictureHeight);
      }
      filmFrame.hidden = true;
    },
    showFilmStatus(line) {
      filmStatus.textContent = line;
    },
    playTone(hz, durationMicros) {
      const output = audioContext();
      if (output === null || output.state !== "running") {
        showNote("audio", output === null
          ? "Kein Ton: Dieser Browser hat keine Audioausgabe."
          : "Kein Ton: Der Browser gibt den Ton erst frei, wenn in der Seite eine Taste " +
            "gedrückt oder geklickt wurde.");
        return false;
      }
      showNote("audio", "");
      if (voices < mostVoices) {
        sound(hz, durationMicros / 1e6);
      }
      return true;
    },
    programEnded() {
      this.state = "ended";
      showNote("ended", "TAVI ist beendet. Neu laden startet das Programm wieder.");
    },
    // The text of the terminal's 25 lines, as a user reads them.
    screenLines() {
      const buffer = terminal.buffer.active;
      const lines = [];
      for (let y = 0; y < rows; y += 1) {
        const line = buffer.getLine(buffer.viewportY + y);
        lines.push(line ? line.translateToString(true).replace(/ +$/, "") : "");
      }
      return lines;
    },
  };

  const soundWanted = new URLSearchParams(window.location.search).get("ton") === "an";
  window.Module = {
    arguments: soundWanted ? ["--sound"] : [],
    onRuntimeInitialized() {
      window.taviPage.state = "running";
    },
    onAbort() {
      fault("TAVI ist mit einem Fehler abgebrochen. Neu laden startet das Programm wieder.");
    },
    print(text) {
      console.log(text);
    },
    printErr(text) {
      console.error(text);
    },
  };
  const program = document.createElement("script");
  program.src = "tavi.js";
  program.onerror = () => fault("Das Programm (tavi.js) konnte nicht geladen werden.");
  document.body.appendChild(program);
})();
