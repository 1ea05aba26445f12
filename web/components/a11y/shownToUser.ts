// Hidden from the user: a screen behind another, a covered copy of a tab list.
export const HIDDEN_FROM_USER = '[inert], [aria-hidden="true"]';

/** Whether the user can see `element`: outside every hidden subtree, and drawn. */
export function isShownToUser(element: Element): boolean {
  if (element.closest(HIDDEN_FROM_USER)) return false;
  const check = (element as Element & { checkVisibility?: () => boolean }).checkVisibility;
  return typeof check === 'function' ? check.call(element) : true;
}
