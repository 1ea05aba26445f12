// When the view changes under a keyboard user (a sign-in replaces the screen, a form gives way
// to its result, the payment gateway sends the window back), the control they pressed is gone
// and the browser drops the focus onto the page: the next Tab would start again from the top.
// Instead, once the new view has settled, the focus goes to its heading (or, without one, its
// first control), where a screen reader also starts reading.

import { useEffect } from 'react';

// What a view may mark as its own landing place, in place of its heading.
const ARRIVAL_TARGET = '[data-arrival-focus]';
// React Native's types do not know `dataSet`; React Native for Web writes it as data-*.
export const arrivalTargetProps: object = { dataSet: { arrivalFocus: 'true' } };
const HEADING = 'h1, [role="heading"][aria-level="1"]';
const CONTROL = 'button:not([disabled]), a[href], input:not([disabled]), textarea:not([disabled]), [tabindex="0"]';
// Hidden from the user: a screen behind another, a covered copy, anything not drawn.
const HIDDEN = '[inert], [aria-hidden="true"]';
const LOADING = '[role="progressbar"]';

// How long a new view may take to load before the wait is given up.
const SETTLE_LIMIT_MS = 10_000;

function shown(element: Element): boolean {
  if (element.closest(HIDDEN)) return false;
  const check = (element as Element & { checkVisibility?: () => boolean }).checkVisibility;
  return typeof check === 'function' ? check.call(element) : true;
}

function firstShown(root: ParentNode, selector: string): HTMLElement | null {
  for (const element of root.querySelectorAll<HTMLElement>(selector)) if (shown(element)) return element;
  return null;
}

// The place to land in `root`: nothing while the view still loads; then its marked target,
// its main heading, or its first control.
export function arrivalTarget(root: ParentNode): HTMLElement | null {
  if (firstShown(root, LOADING)) return null;
  return firstShown(root, ARRIVAL_TARGET) ?? firstShown(root, HEADING) ?? firstShown(root, CONTROL);
}

// True when nothing the user can see holds the focus: the page itself, or a control that is
// gone or was just hidden (the browser moves the focus off it a moment later).
export function focusIsLost(): boolean {
  if (typeof document === 'undefined') return false;
  const active = document.activeElement;
  if (active === null || active === document.body || active === document.documentElement) return true;
  return !active.isConnected || active.closest(HIDDEN) !== null;
}

function land(target: HTMLElement) {
  // A heading is not focusable by itself; -1 lets a script focus it without adding a Tab stop.
  if (!target.matches(CONTROL) && !target.hasAttribute('tabindex')) target.setAttribute('tabindex', '-1');
  target.focus();
}

let stopWaiting: (() => void) | null = null;

// Waits for the current view to settle and moves the focus there, unless the focus turns up
// somewhere else first (the user or the view itself placed it). One wait at a time.
export function requestArrivalFocus(): void {
  if (typeof document === 'undefined' || typeof MutationObserver === 'undefined' || stopWaiting) return;
  let frame = 0;
  const check = () => {
    frame = 0;
    if (!focusIsLost()) return stop();
    const target = arrivalTarget(document.body);
    if (!target) return;
    stop();
    land(target);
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
  if ((expected || userWasFocusing) && focusIsLost()) requestArrivalFocus();
}

// For a view that replaces another within one screen (a form giving way to its result): when
// it appears with the focus lost, the focus goes to it.
export function useArrivalFocusOnShow(): void {
  useEffect(() => {
    if (focusIsLost()) requestArrivalFocus();
  }, []);
}
