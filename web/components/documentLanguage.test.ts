import { documentLanguage } from './documentLanguage';

describe('documentLanguage', () => {
  it.each([
    ['(tabs)', true, 'fa'],
    ['(tabs)', false, 'fa'],
    ['course', true, 'fa'],
    ['auth', true, 'fa'],
    ['(foreign)', true, 'en'],
    ['(foreign)', false, 'en'],
    ['foreign-course', false, 'en'],
    ['foreign-session', true, 'en'],
    [undefined, true, 'fa'],
    [undefined, false, 'en'],
    ['+not-found', true, 'fa'],
    ['+not-found', false, 'en'],
  ] as const)('%s (Iranian: %s) is %s', (segment, iranian, language) => {
    expect(documentLanguage(segment, iranian)).toBe(language);
  });
});
