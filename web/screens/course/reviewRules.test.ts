import {
  REGISTRATION_EXISTS_TEXT,
  REGISTRATION_FAILED_TEXT,
  REGISTRATION_SENT_TEXT,
  isReviewFileTooLarge,
  registrationErrorText,
  registrationReplyText,
  starCount,
} from './reviewRules';

it.each([
  [4.6, 4],
  [7, 5],
  [-2, 0],
  ['3', 3],
  ['abc', 0],
  [null, 0],
  [undefined, 0],
  [Number.NaN, 0],
  [Infinity, 0],
])('rating %j shows %d stars', (rating, stars) => {
  expect(starCount(rating)).toBe(stars);
});

it.each([
  [5242880, false],
  [5242881, true],
  [undefined, false],
  [null, false],
  [0, false],
])('a picked file of %j bytes is refused: %s', (size, refused) => {
  expect(isReviewFileTooLarge(size)).toBe(refused);
});

describe('registration messages', () => {
  it.each([
    [{ created: false }, REGISTRATION_EXISTS_TEXT],
    [{ created: true }, REGISTRATION_SENT_TEXT],
    [{}, REGISTRATION_SENT_TEXT],
    [null, REGISTRATION_SENT_TEXT],
  ])('reply %j', (reply, text) => expect(registrationReplyText(reply)).toBe(text));

  const failure = (data: unknown) => ({ response: { status: 400, data } });
  it.each([
    [failure({ detail: 'Already registered for this course.' }), 'Already registered for this course.'],
    [failure({ detail: { nested: 'x' } }), REGISTRATION_FAILED_TEXT],
    [failure({ detail: ['a'] }), REGISTRATION_FAILED_TEXT],
    [failure({ detail: '  ' }), REGISTRATION_FAILED_TEXT],
    [failure({ contact_phone: ['bad'] }), REGISTRATION_FAILED_TEXT],
    [failure('plain text'), REGISTRATION_FAILED_TEXT],
    [new Error('network'), REGISTRATION_FAILED_TEXT],
  ])('failure %#', (error, text) => expect(registrationErrorText(error)).toBe(text));
});
