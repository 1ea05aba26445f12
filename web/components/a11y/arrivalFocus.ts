// When the view changes under a keyboard user (a sign-in replaces the screen, a form gives way
// to its result, the payment gateway sends the window back), the control they pressed is gone
// and the browser drops the focus onto the page: the next Tab would start again from the top.
// Instead, once the new view has settled, the focus goes to its heading (or, without one, its
// first control), where a screen reader also starts reading.

import { useEffect } from 'react';

import { HIDDEN_FROM_USER, isShownToUser as shown } from './shownToUser';

// What a view may mark as its own landing place, in place of its heading.
const ARRIVAL_TARGET = '[data-arrival-focus]';
// React Native's types do not know `dataSet`; React Native for Web writes it as data-*.
export const arrivalTargetProps: object = { dataSet: { arrivalFocus: 'true' } };
const HEADING = 'h1, [role="heading"][aria-level="1"]';
const CONTROL = 'button:not([disabled]), a[href], input:not([disabled]), textarea:not([disabled]), [tabindex="0"]';
const LOADING = '[role="progressbar"]';

// How long a new view may take to load before the wait is given up.
const SETTLE_LIMIT_MS = 10_000;
// How long the control that started a change may keep the focus while its screen goes.
const LEAVING_LIMIT_MS = 1_500;

function firstShown(root: ParentNode, selector: string): HTMLElement | null {
  for (const element of root.querySelectorAll<HTMLElement>(selector)) if (shown(element)) return element;
  return null;
}

// The place to land in `root`: its marked target, its main heading, or once it has loaded,
// its first control.
export function arrivalTarget(root: ParentNode): HTMLElement | null {
  const named = firstShown(root, ARRIVAL_TARGET) ?? firstShown(root, HEADING);
  if (named || firstShown(root, LOADING)) return named;
  return firstShown(root, CONTROL);
}

// True when nothing the user can see holds the focus: the page itself, or a control that is
// gone or was just hidden (the browser moves the focus off it a moment later).
export function focusIsLost(): boolean {
  if (typeof document === 'undefined') return false;
  const active = document.activeElement;
  if (active === null || active === document.body || active === document.documentElement) return true;
  return !active.isConnected || active.closest(HIDDEN_FROM_USER) !== null;
}

// Where the last arrival put the focus: a view that appears a moment later (a screen's result
// after its heading) may take it from there, as long as the user has not moved it.
let landedOn: Element | null = null;

function focusIsFree(): boolean {
  return focusIsLost() || (landedOn !== null && document.activeElement === landedOn);
}

function land(target: HTMLElement): HTMLElement {
  // A heading is not focusable by itself; -1 lets a script focus it without adding a Tab stop.
  if (!target.matches(CONTROL) && !target.hasAttribute('tabindex')) target.setAttribute('tabindex', '-1');
  target.focus();
  landedOn = target;
  return target;
}

let stopWaiting: (() => void) | null = null;

// Waits for the current view to settle and moves the focus there, unless the focus turns up
// somewhere else first (the user or the view itself placed it). `leaving` is the control that
// still has the focus while its screen goes (hidden or removed a moment later). The wait goes
// on for a while after landing: a screen that was still on its way out when the focus landed
// in it gives the focus on when it goes, and a view's marked target that appears later takes
// it from the heading. A new wait ends the one before.
export function requestArrivalFocus(leaving: Element | null = null): void {
  if (typeof document === 'undefined' || typeof MutationObserver === 'undefined') return;
  stopWaiting?.();
  const started = Date.now();
  let landed: HTMLElement | null = null;
  let frame = 0;
  const check = () => {
    frame = 0;
    const active = document.activeElement;
    if (landed && landed.isConnected && shown(landed)) {
      // Still where it landed: only a marked target that turned up takes it on.
      if (active !== landed) return stop();
      const marked = firstShown(document.body, ARRIVAL_TARGET);
      if (marked && marked !== landed) landed = land(marked);
      return;
    }
    if (!focusIsFree()) {
      // Its going may move nothing in the page that is watched: look again next frame.
      const stillLeaving = active === leaving && Date.now() - started < LEAVING_LIMIT_MS;
      if (stillLeaving) schedule();
      else stop();
      return;
    }
    const target = arrivalTarget(document.body);
    if (target) landed = land(target);
  };
  const schedule = () => {
    if (!frame) frame = requestAnimationFrame(check);
  };
  const observer = new MutationObserver(schedule);
  observer.observe(document.body, { childList: true, subtree: true, attributes: true, attributeFilter: ['inert', 'aria-hidden'] });
  const timer = setTimeout(() => stop(), SETTLE_LIMIT_MS);
  function stop() {
    observer.disconnect();
    clearTimeout(timer);
    if (frame) cancelAnimationFrame(frame);
    stopWaiting = null;
  }
  stopWaiting = stop;
  schedule();
}

let arrivalExpected = false;

// For a change that lands on a fresh page (the way back from the payment gateway): the next
// screen takes the focus although nothing had it before.
export function expectArrival(): void {
  arrivalExpected = true;
}

// Called when the shown screen changes; `userWasFocusing` tells whether anything on the page
// has had the focus yet (a first load leaves the focus where the browser puts it).
export function screenChanged(userWasFocusing: boolean): void {
  const expected = arrivalExpected;
  arrivalExpected = false;
  if (!expected && !userWasFocusing) return;
  requestArrivalFocus(focusIsFree() ? null : document.activeElement);
}

// For a view that replaces another within one screen (a form giving way to its result): when
// it appears with the focus lost, the focus goes to it.
export function useArrivalFocusOnShow(): void {
  useEffect(() => {
    if (focusIsFree()) requestArrivalFocus();
  }, []);
}
