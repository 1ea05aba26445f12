import { useId } from 'react';

// A spinner is a progress bar to assistive technology, and one without a name says nothing:
// the loading text drawn beside it names it. Spread `spinner` on the indicator and `text` on
// the text that says what is loading.
export function useSpinnerName(): { spinner: object; text: { nativeID: string } } {
  const id = useId();
  return { spinner: { 'aria-labelledby': id }, text: { nativeID: id } };
}

// A spinner that stands in a control's icon while the control works: the control's own name
// and busy state say it, so the spinner keeps out of the accessibility tree.
export const SPINNER_IN_CONTROL: object = { 'aria-hidden': true };
