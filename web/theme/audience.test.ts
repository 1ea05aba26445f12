import { isIranianEnvironment, isUserIranian } from './audience';

describe('isIranianEnvironment', () => {
  it.each([
    [['en-US'], 'Asia/Tehran', true],
    [['fa', 'en'], 'Europe/Berlin', false],
    [['en-GB', 'fa-IR'], 'America/New_York', true],
    [['fa-Arab-IR'], 'UTC', true],
    [['fa'], 'UTC', false],
    [['ir'], 'UTC', false],
    [['en-ir'], 'UTC', true],
    [[], 'Asia/Tehran', true],
    [[], undefined, false],
    [['not a tag!!', 'fa-IR'], 'UTC', true],
    [['not a tag!!'], 'Asia/Tehran', true],
    [['not a tag!!'], 'UTC', false],
  ])('languages %j in %s -> %s', (languages, timeZone, expected) => {
    expect(isIranianEnvironment(languages, timeZone)).toBe(expected);
  });
});

describe('isUserIranian', () => {
  const original = Object.getOwnPropertyDescriptor(window.navigator, 'languages');
  afterEach(() => {
    if (original) Object.defineProperty(window.navigator, 'languages', original);
    else delete (window.navigator as { languages?: unknown }).languages;
    jest.restoreAllMocks();
  });

  function setLanguages(languages: string[]) {
    Object.defineProperty(window.navigator, 'languages', { configurable: true, get: () => languages });
  }

  it('reads the browser afresh on every call', () => {
    setLanguages(['en-US']);
    jest
      .spyOn(Intl.DateTimeFormat.prototype, 'resolvedOptions')
      .mockReturnValue({ timeZone: 'Europe/London' } as Intl.ResolvedDateTimeFormatOptions);
    expect(isUserIranian()).toBe(false);
    setLanguages(['en-US', 'fa-IR']);
    expect(isUserIranian()).toBe(true);
  });
});
