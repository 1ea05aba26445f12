import { fireEvent, render, screen } from '@testing-library/react';
import { ThemeProvider } from '@/theme/ThemeProvider';
import { ConfirmDialog, MessageDialog } from './Dialogs';

jest.mock('@/theme/audience', () => ({ isUserIranian: () => true }));

// What names and describes the open dialog. (Under jsdom the modal's fade never ends, so
// React Native for Web does not give it its dialog role yet; the attributes are already there.)
function dialogText() {
  const modal = document.querySelector('[aria-modal="true"]');
  const textOf = (attribute: string) => document.getElementById(modal?.getAttribute(attribute) ?? '')?.textContent;
  return { name: textOf('aria-labelledby'), description: textOf('aria-describedby') };
}

describe('ConfirmDialog', () => {
  it.each([
    ['انصراف', 'onCancel'],
    ['حذف', 'onConfirm'],
  ] as const)('"%s" calls only %s', (label, handler) => {
    const handlers = { onCancel: jest.fn(), onConfirm: jest.fn() };
    render(
      <ThemeProvider>
        <ConfirmDialog visible title="حذف فایل" message="مطمئن هستید؟" cancelLabel="انصراف" confirmLabel="حذف" {...handlers} />
      </ThemeProvider>,
    );
    expect(dialogText()).toEqual({ name: 'حذف فایل', description: 'مطمئن هستید؟' });
    fireEvent.click(screen.getByRole('button', { name: label }));
    for (const [name, fn] of Object.entries(handlers)) expect(fn).toHaveBeenCalledTimes(name === handler ? 1 : 0);
  });
});

describe('MessageDialog', () => {
  it('shows a message with one button that closes it', () => {
    const onClose = jest.fn();
    render(
      <ThemeProvider>
        <MessageDialog message={{ title: 'خطا', text: 'ارسال نشد' }} onClose={onClose} />
      </ThemeProvider>,
    );
    expect(screen.getByRole('alert').textContent).toContain('ارسال نشد');
    expect(dialogText()).toEqual({ name: 'خطا', description: 'ارسال نشد' });
    fireEvent.click(screen.getByRole('button', { name: 'باشه' }));
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('shows nothing without a message', () => {
    render(
      <ThemeProvider>
        <MessageDialog message={null} onClose={jest.fn()} />
      </ThemeProvider>,
    );
    expect(screen.queryByRole('alert')).toBeNull();
  });
});
