import { fireEvent, render, screen } from '@testing-library/react';
import { ThemeProvider } from '@/theme/ThemeProvider';
import { AppButton } from './AppButton';

jest.mock('@/theme/audience', () => ({ isUserIranian: () => true }));

describe('AppButton', () => {
  it('presses through with its title', () => {
    const onPress = jest.fn();
    render(
      <ThemeProvider>
        <AppButton title="ورود" onPress={onPress} />
      </ThemeProvider>,
    );
    fireEvent.click(screen.getByRole('button'));
    expect(onPress).toHaveBeenCalledTimes(1);
    expect(screen.getByRole('button').textContent).toBe(' ورود ');
  });

  it.each([
    ['loading', { loading: true }, ''],
    ['disabled', { disabled: true }, ' ورود '],
  ])('ignores presses while %s', (_name, flags, text) => {
    const onPress = jest.fn();
    render(
      <ThemeProvider>
        <AppButton title="ورود" onPress={onPress} {...flags} />
      </ThemeProvider>,
    );
    fireEvent.click(screen.getByRole('button'));
    expect(onPress).not.toHaveBeenCalled();
    expect(screen.getByRole('button').textContent).toBe(text);
  });

  it('keeps its title as its name while its spinner stands in it', () => {
    render(
      <ThemeProvider>
        <AppButton title="ورود" loading />
      </ThemeProvider>,
    );
    expect(screen.getByRole('button', { name: 'ورود' }).getAttribute('aria-busy')).toBe('true');
    expect(screen.queryByRole('progressbar')).toBeNull();
  });
});
