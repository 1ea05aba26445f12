import { mixWithWhite } from './color';

describe('mixWithWhite', () => {
  it.each([
    ['#101512', 0.14, '#313633'],
    ['#050806', 0.14, '#282b29'],
    ['#000000', 1, '#ffffff'],
    ['#ffffff', 0.5, '#ffffff'],
    ['#204060', 0, '#204060'],
    ['#204060', -1, '#204060'],
  ])('%s under %p white is %s', (color, amount, mixed) => {
    expect(mixWithWhite(color, amount)).toBe(mixed);
  });
});

