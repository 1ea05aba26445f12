export const SESSION_OPEN_SETTLE_MS = 300;

export interface SessionOpenGuard {
  focus: () => void;
  blur: () => void;
  open: (run: () => void) => void;
}

/**
 * One session opening per stay on the page: presses after the first do nothing
 * until the page loses and regains focus, and a press in the first 300 ms after
 * gaining focus waits for them to pass (a double click must not open two players).
 */
export function createSessionOpenGuard(now: () => number = Date.now): SessionOpenGuard {
  let blocked = false;
  let earliest = 0;
  let timer: ReturnType<typeof setTimeout> | null = null;
  const cancel = () => {
    if (timer !== null) clearTimeout(timer);
    timer = null;
  };
  return {
    focus() {
      blocked = false;
      earliest = now() + SESSION_OPEN_SETTLE_MS;
    },
    blur() {
      blocked = true;
      cancel();
    },
    open(run) {
      if (blocked) return;
      blocked = true;
      timer = setTimeout(() => {
        timer = null;
        run();
      }, Math.max(0, earliest - now()));
    },
  };
}
