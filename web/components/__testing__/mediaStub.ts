// jsdom has no media playback: this stand-in keeps paused, currentTime,
// duration, volume and muted per element and fires the events a browser would.

type MediaFields = {
  paused: boolean;
  currentTime: number;
  duration: number;
  volume: number;
  muted: boolean;
};

const fields = new WeakMap<HTMLMediaElement, MediaFields>();

function get(media: HTMLMediaElement): MediaFields {
  let value = fields.get(media);
  if (!value) {
    value = { paused: true, currentTime: 0, duration: Number.NaN, volume: 1, muted: false };
    fields.set(media, value);
  }
  return value;
}

export type MediaStub = {
  play: jest.Mock;
  pause: jest.Mock;
  load: jest.Mock;
  /** Next play() is refused as the autoplay rules of a page would. */
  refuseNextPlay: () => void;
  restore: () => void;
};

export function installMediaStub(): MediaStub {
  const proto = HTMLMediaElement.prototype;
  const saved = new Map<string, PropertyDescriptor | undefined>();
  const names = ['play', 'pause', 'load', 'paused', 'currentTime', 'duration', 'volume', 'muted', 'seeking'];
  for (const name of names) saved.set(name, Object.getOwnPropertyDescriptor(proto, name));

  let refuse = false;
  const play = jest.fn(function (this: HTMLMediaElement) {
    if (refuse) {
      refuse = false;
      return Promise.reject(new DOMException('refused', 'NotAllowedError'));
    }
    const state = get(this);
    if (state.paused) {
      state.paused = false;
      this.dispatchEvent(new Event('play'));
    }
    return Promise.resolve();
  });
  const pause = jest.fn(function (this: HTMLMediaElement) {
    const state = get(this);
    if (!state.paused) {
      state.paused = true;
      this.dispatchEvent(new Event('pause'));
    }
  });
  // As a browser's load(): the element starts over, paused, at 0 and without a length.
  const load = jest.fn(function (this: HTMLMediaElement) {
    Object.assign(get(this), { paused: true, currentTime: 0, duration: Number.NaN });
    this.dispatchEvent(new Event('emptied'));
  });

  Object.defineProperties(proto, {
    play: { configurable: true, writable: true, value: play },
    pause: { configurable: true, writable: true, value: pause },
    load: { configurable: true, writable: true, value: load },
    paused: { configurable: true, get(this: HTMLMediaElement) { return get(this).paused; } },
    seeking: { configurable: true, get() { return false; } },
    currentTime: {
      configurable: true,
      get(this: HTMLMediaElement) { return get(this).currentTime; },
      set(this: HTMLMediaElement, value: number) { get(this).currentTime = value; },
    },
    duration: {
      configurable: true,
      get(this: HTMLMediaElement) { return get(this).duration; },
      set(this: HTMLMediaElement, value: number) { get(this).duration = value; },
    },
    volume: {
      configurable: true,
      get(this: HTMLMediaElement) { return get(this).volume; },
      set(this: HTMLMediaElement, value: number) {
        get(this).volume = value;
        this.dispatchEvent(new Event('volumechange'));
      },
    },
    muted: {
      configurable: true,
      get(this: HTMLMediaElement) { return get(this).muted; },
      set(this: HTMLMediaElement, value: boolean) {
        get(this).muted = value;
        this.dispatchEvent(new Event('volumechange'));
      },
    },
  });

  return {
    play,
    pause,
    load,
    refuseNextPlay: () => {
      refuse = true;
    },
    restore: () => {
      for (const [name, descriptor] of saved) {
        if (descriptor) Object.defineProperty(proto, name, descriptor);
        else delete (proto as unknown as Record<string, unknown>)[name];
      }
    },
  };
}

/** Pretend the element read its metadata with the given length. */
export function loadMetadata(media: HTMLMediaElement, duration: number): void {
  get(media).duration = duration;
  media.dispatchEvent(new Event('loadedmetadata'));
}

/** Pretend playback reached a time (fires timeupdate). */
export function advanceTo(media: HTMLMediaElement, time: number): void {
  get(media).currentTime = time;
  media.dispatchEvent(new Event('timeupdate'));
}

/** Pretend playback ran to the end. */
export function endMedia(media: HTMLMediaElement): void {
  const state = get(media);
  state.currentTime = Number.isFinite(state.duration) ? state.duration : state.currentTime;
  state.paused = true;
  media.dispatchEvent(new Event('pause'));
  media.dispatchEvent(new Event('ended'));
}
