import { clearSentFields, EMPTY_CONTACT_FORM } from './contactForm';
import { FALLBACK_INFO_PAGE, INFO_PAGES, infoPageFor } from './infoPages';

describe('information page lookup', () => {
  it.each([
    ['about', INFO_PAGES.about],
    ['terms', INFO_PAGES.terms],
    ['privacy', INFO_PAGES.privacy],
    ['news', FALLBACK_INFO_PAGE],
    ['constructor', FALLBACK_INFO_PAGE],
    ['__proto__', FALLBACK_INFO_PAGE],
    ['toString', FALLBACK_INFO_PAGE],
    ['hasOwnProperty', FALLBACK_INFO_PAGE],
    ['ABOUT', FALLBACK_INFO_PAGE],
    ['', FALLBACK_INFO_PAGE],
    [undefined, FALLBACK_INFO_PAGE],
  ])('%p', (page, expected) => {
    expect(infoPageFor(page)).toBe(expected);
  });

  it('words the fallback page', () => {
    expect(FALLBACK_INFO_PAGE.body).toBe('اطلاعاتی برای این صفحه ثبت نشده است.');
  });
});

describe('contact form after a successful send', () => {
  const sent = { name: 'علی', phone: '0912', email: 'a@b.c', subject: 'سلام', message: 'متن' };
  it.each([
    ['unchanged since the send', sent, { ...sent, subject: '', message: '' }],
    ['typing went on in the message', { ...sent, message: 'متن بیشتر' }, { ...sent, subject: '', message: 'متن بیشتر' }],
    ['the subject was rewritten', { ...sent, subject: 'دیگر' }, { ...sent, subject: 'دیگر', message: '' }],
    ['the name changed meanwhile', { ...sent, name: 'رضا' }, { ...sent, name: 'رضا', subject: '', message: '' }],
    ['emptied by hand meanwhile', { ...sent, message: '' }, { ...sent, subject: '', message: '' }],
  ])('%s', (_case, current, expected) => {
    expect(clearSentFields(current, sent)).toEqual(expected);
  });

  it('keeps an empty form empty', () => {
    expect(clearSentFields(EMPTY_CONTACT_FORM, EMPTY_CONTACT_FORM)).toEqual(EMPTY_CONTACT_FORM);
  });
});
