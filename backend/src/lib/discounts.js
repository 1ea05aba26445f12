import { badRequest, fieldError } from './errors.js';
import { effectivePrice } from './catalog.js';
import { DISCOUNTS } from '../seed/discounts.js';

const toman = (n) => n.toLocaleString('fa-IR');

// Applies a code to a course; throws a 400 the client can show when the code does not apply.
export function applyDiscount(course, rawCode) {
  const code = String(rawCode ?? '').trim().toUpperCase();
  if (!code) throw fieldError('discount_code', 'کد تخفیف را وارد کنید.');
  const discount = DISCOUNTS.find((d) => d.code === code || d.aliases?.includes(code));
  if (!discount) throw badRequest({ detail: 'این کد تخفیف وجود ندارد.' });
  if (discount.expired) throw badRequest({ detail: 'مهلت استفاده از این کد تخفیف تمام شده است.' });
  if (discount.courseIds && !discount.courseIds.includes(course.id)) {
    throw badRequest({ detail: 'این کد تخفیف برای این دوره معتبر نیست.' });
  }
  if (course.is_free) throw badRequest({ detail: 'این دوره رایگان است و به کد تخفیف نیاز ندارد.' });
  const original = effectivePrice(course);
  const final = Math.max(0, Math.round((original * (100 - discount.percent)) / 100));
  return {
    code: discount.code,
    percent: discount.percent,
    original_amount_toman: original,
    final_amount_toman: final,
    discount_amount_toman: original - final,
    detail: `کد ${discount.code} اعمال شد: ${toman(discount.percent)}٪ تخفیف، مبلغ نهایی ${toman(final)} تومان.`,
  };
}
