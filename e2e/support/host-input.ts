// Real X input and screen reading for tests that drive the desktop host's window:
// xdotool moves the pointer, clicks and types; `import` reads the window's pixels so a
// test can find a target by its colours instead of by a hard-coded place.
import { execFile } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { promisify } from 'node:util';
import { listWindows } from './host';

const run = promisify(execFile);

export type Rgb = readonly [number, number, number];
export type Box = { left: number; top: number; right: number; bottom: number };
export type Point = { x: number; y: number };

/** Raw pixels of a window, row by row, three bytes a pixel. */
export type Shot = { width: number; height: number; pixels: Buffer };

export const centre = (box: Box): Point => ({
  x: Math.round((box.left + box.right) / 2),
  y: Math.round((box.top + box.bottom) / 2),
});

export function pixel(shot: Shot, x: number, y: number): Rgb {
  const at = (y * shot.width + x) * 3;
  return [shot.pixels[at], shot.pixels[at + 1], shot.pixels[at + 2]];
}

export function near(colour: Rgb, wanted: Rgb, tolerance: number): boolean {
  return colour.every((channel, i) => Math.abs(channel - wanted[i]) <= tolerance);
}

export function hexColour(hex: string): Rgb {
  const value = Number.parseInt(hex.replace('#', ''), 16);
  return [(value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff];
}

/**
 * The box around the pixels that `matches` accepts inside `area`, when at least
 * `minPixels` of them are there (a few stray antialiased pixels are not a target).
 */
export function findPixels(shot: Shot, matches: (colour: Rgb) => boolean, options: {
  minPixels?: number; area?: Partial<Box>;
} = {}): Box | null {
  const { minPixels = 200 } = options;
  const area = { left: 0, top: 0, right: shot.width - 1, bottom: shot.height - 1, ...options.area };
  let count = 0;
  const box: Box = { left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity };
  for (let y = area.top; y <= area.bottom; y++) {
    for (let x = area.left; x <= area.right; x++) {
      if (!matches(pixel(shot, x, y))) continue;
      count++;
      box.left = Math.min(box.left, x);
      box.right = Math.max(box.right, x);
      box.top = Math.min(box.top, y);
      box.bottom = Math.max(box.bottom, y);
    }
  }
  return count >= minPixels ? box : null;
}

/**
 * A horizontal gradient bar (a button drawn from `from` on the left to `to` on the
 * right): the rows whose left-most `from` pixel and right-most `to` pixel lie at least
 * `minWidth` apart. Returns the first such band from the top.
 */
export function findGradientBar(shot: Shot, from: Rgb, to: Rgb, options: {
  tolerance?: number; minWidth?: number; minHeight?: number; area?: Partial<Box>;
} = {}): Box | null {
  const { tolerance = 12, minWidth = 150, minHeight = 20 } = options;
  const area = { left: 0, top: 0, right: shot.width - 1, bottom: shot.height - 1, ...options.area };
  let band: Box | null = null;
  for (let y = area.top; y <= area.bottom; y++) {
    let left = -1;
    let right = -1;
    for (let x = area.left; x <= area.right; x++) {
      if (near(pixel(shot, x, y), from, tolerance)) { left = x; break; }
    }
    for (let x = area.right; x >= area.left && left >= 0; x--) {
      if (near(pixel(shot, x, y), to, tolerance)) { right = x; break; }
    }
    const matches = left >= 0 && right - left >= minWidth;
    if (matches) {
      band = band
        ? { left: Math.min(band.left, left), top: band.top, right: Math.max(band.right, right), bottom: y }
        : { left, top: y, right, bottom: y };
    } else if (band) {
      if (band.bottom - band.top + 1 >= minHeight) return band;
      band = null;
    }
  }
  return band && band.bottom - band.top + 1 >= minHeight ? band : null;
}

/** A top-level window of the display, driven with real pointer and keyboard events. */
export class XWindow {
  private constructor(
    private readonly env: NodeJS.ProcessEnv,
    readonly id: string,
    readonly origin: Point,
    readonly width: number,
    readonly height: number,
  ) {}

  /** Waits for a mapped window named `name` of the given size and reads where it sits. */
  static async find(env: NodeJS.ProcessEnv, name: string, size: { width: number; height: number },
    timeoutMs = 20_000): Promise<XWindow> {
    const found = await poll(async () => {
      const windows = await listWindows(env).catch(() => []);
      return windows.find((w) => w.name === name && w.width === size.width && w.height === size.height);
    }, timeoutMs, `window "${name}" ${size.width}x${size.height}`);
    const { stdout } = await run('xwininfo', ['-id', found.id], { env: { ...process.env, ...env } });
    const x = Number(/Absolute upper-left X:\s+(-?\d+)/.exec(stdout)?.[1]);
    const y = Number(/Absolute upper-left Y:\s+(-?\d+)/.exec(stdout)?.[1]);
    return new XWindow(env, found.id, { x, y }, size.width, size.height);
  }

  private xdotool(args: string[]) {
    return run('xdotool', args, { env: { ...process.env, ...this.env } });
  }

  /** Moves the pointer to a point given in window coordinates and clicks the left button. */
  async click({ x, y }: Point) {
    // No --sync: it waits for the pointer to move, which never happens when it already
    // rests there. The server handles the move and the click in the order they are sent.
    await this.xdotool(['mousemove', String(this.origin.x + x), String(this.origin.y + y), 'click', '1']);
  }

  /** Types into whatever holds the keyboard focus (the pointer must rest on the window). */
  async type(text: string) {
    await this.xdotool(['type', '--delay', '40', '--', text]);
  }

  async key(...keys: string[]) {
    await this.xdotool(['key', '--delay', '40', ...keys]);
  }

  /** Turns the wheel `notches` steps down (negative: up) with the pointer at `at`. */
  async wheel(at: Point, notches: number) {
    await this.xdotool(['mousemove', String(this.origin.x + at.x), String(this.origin.y + at.y),
      'click', '--repeat', String(Math.abs(notches)), '--delay', '50', notches > 0 ? '5' : '4']);
  }

  async shot(): Promise<Shot> {
    const crop = `${this.width}x${this.height}+${this.origin.x}+${this.origin.y}`;
    const { stdout } = await run('import', ['-window', 'root', '-crop', crop, '+repage', '-depth', '8', 'rgb:-'], {
      env: { ...process.env, ...this.env },
      encoding: 'buffer',
      maxBuffer: 64 * 1024 * 1024,
    });
    return { width: this.width, height: this.height, pixels: stdout };
  }

  /** The window as it looks now, for a failure report. */
  async savePng(path: string) {
    const crop = `${this.width}x${this.height}+${this.origin.x}+${this.origin.y}`;
    const { stdout } = await run('import', ['-window', 'root', '-crop', crop, '+repage', 'png:-'], {
      env: { ...process.env, ...this.env },
      encoding: 'buffer',
      maxBuffer: 64 * 1024 * 1024,
    });
    writeFileSync(path, stdout);
  }

  /**
   * Takes pictures until `find` sees its target in two pictures in a row at the same
   * place (so a page still sliding or scrolling is not clicked half-way).
   */
  async waitFor(find: (shot: Shot) => Box | null, what: string, timeoutMs = 15_000): Promise<Box> {
    let last: Box | null = null;
    return poll(async () => {
      const box = find(await this.shot());
      const settled = box && last && JSON.stringify(box) === JSON.stringify(last);
      last = box;
      return settled ? box : undefined;
    }, timeoutMs, what);
  }
}

/** Calls `probe` until it gives a value (not undefined, null or false) or the time is up. */
export async function poll<T>(probe: () => Promise<T | undefined | null | false>, timeoutMs: number,
  what: string, intervalMs = 150): Promise<T> {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value !== undefined && value !== null && value !== false) return value as T;
    if (Date.now() > deadline) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`);
    await new Promise((wake) => setTimeout(wake, intervalMs));
  }
}
