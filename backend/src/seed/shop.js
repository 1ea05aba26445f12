// The sample shop: a small category tree, products with and without variants, shipping
// methods and saved addresses. Product pictures are drawn as flat SVG swatches by
// /media/shop/<name>.svg, so every picture has a colour tests can tell apart.

export const SHOP_CATEGORIES = [
  { id: 1, name: 'ابزار عیبیابی', parent_id: null },
  { id: 2, name: 'دیاگ و اسکنر', parent_id: 1 },
  { id: 3, name: 'کابل و رابط', parent_id: 1 },
  { id: 4, name: 'قطعات الکترونیکی', parent_id: null },
  { id: 5, name: 'سنسورها', parent_id: 4 },
  { id: 6, name: 'لوازم کارگاه' },
];

export const SHOP_BRANDS = { autel: { name: 'Autel' }, bosch: { name: 'Bosch' }, qv: { name: 'کوروان' } };

// name → fill colour of the swatch picture.
export const SWATCHES = {
  scanner: '#7c3aed',
  'scanner-side': '#5b21b6',
  cable: '#f59e0b',
  'cable-1m': '#facc15',
  'cable-2m': '#fb923c',
  'cable-black': '#111827',
  multimeter: '#dc2626',
  sensor: '#0ea5e9',
  kit: '#ffff00',
  generic: '#64748b',
};

const img = (name) => `/media/shop/${name}.svg`;

const base = {
  brand: null,
  tags: '',
  short_description: '',
  description: '',
  has_variants: false,
  is_available: true,
  quantity_limit: 5,
  discount_percent: 0,
  weight_grams: null,
  pdf_url: '',
  video_url: '',
  variety_groups: [],
  variants: [],
  galleries: [],
};

function product(fields) {
  const merged = { ...base, ...fields };
  if (merged.original_price_toman === undefined) merged.original_price_toman = merged.price_toman;
  return merged;
}

// Variants of the ECU cable: length × colour × connector. Red with 3 m is not made.
function cableVariants() {
  const lengths = [
    { id: 11, extra: 0 },
    { id: 12, extra: 150_000 },
    { id: 13, extra: 300_000 },
  ];
  const colours = [21, 22];
  const connectors = [31, 32];
  const out = [];
  let id = 500;
  for (const length of lengths) {
    for (const colour of colours) {
      for (const connector of connectors) {
        id += 1;
        if (length.id === 13 && colour === 22) continue;
        out.push({
          id,
          details: [length.id, colour, connector],
          price_toman: 850_000 + length.extra + (connector === 32 ? 100_000 : 0),
          original_price_toman: 950_000 + length.extra + (connector === 32 ? 100_000 : 0),
          // The 2 m black bench cable is sold one at a time; the others up to 4.
          quantity_limit: length.id === 12 && colour === 21 && connector === 32 ? null : 4,
          stock: length.id === 11 && colour === 22 && connector === 32 ? 0 : 10,
          gallery_id: length.id === 11 ? 9102 : colour === 21 ? 9103 : null,
        });
      }
    }
  }
  return out;
}

export function seedShopProducts() {
  const list = [
    product({
      id: 101,
      name: 'اسکنر OBD2 حرفهای',
      category: 2,
      brand: SHOP_BRANDS.autel,
      tags: 'اسکنر، OBD2، عیبیابی',
      short_description: 'خواندن و پاک کردن خطاهای موتور و نمایش دادههای زنده.',
      description: '<p>اسکنر چندکاره برای <strong>همه خودروهای OBD2</strong>.</p><ul><li>نمایش دادههای زنده</li><li>پاک کردن خطا</li></ul>',
      price_toman: 4_500_000,
      original_price_toman: 5_000_000,
      discount_percent: 10,
      quantity_limit: 3,
      weight_grams: 450,
      pdf_url: 'https://example.com/catalogue/obd2.pdf',
      video_url: 'https://example.com/videos/obd2',
      galleries: [
        { id: 9001, image: img('scanner') },
        { id: 9002, image: img('scanner-side') },
      ],
    }),
    product({
      id: 102,
      name: 'کابل رابط ECU',
      category: 3,
      brand: SHOP_BRANDS.qv,
      tags: 'کابل، بنچ',
      short_description: 'کابل رابط برای اتصال ECU روی میز کار.',
      has_variants: true,
      price_toman: 850_000,
      original_price_toman: 950_000,
      discount_percent: 10,
      quantity_limit: 4,
      weight_grams: 200,
      galleries: [
        { id: 9101, image: img('cable') },
        { id: 9102, image: img('cable-1m') },
        { id: 9103, image: img('cable-black') },
      ],
      variety_groups: [
        {
          id: 1,
          name: 'طول کابل',
          has_color: false,
          options: [
            { id: 11, value: '۱ متر', color_code: '' },
            { id: 12, value: '۲ متر', color_code: '' },
            { id: 13, value: '۳ متر', color_code: '' },
          ],
        },
        {
          id: 2,
          name: 'رنگ',
          has_color: true,
          options: [
            { id: 21, value: 'مشکی', color_code: '#111827' },
            { id: 22, value: 'قرمز', color_code: '#dc2626' },
          ],
        },
        {
          id: 3,
          name: 'نوع اتصال',
          has_color: false,
          options: [
            { id: 31, value: 'OBD', color_code: '' },
            { id: 32, value: 'بنچ', color_code: '' },
          ],
        },
      ],
      variants: cableVariants(),
    }),
    product({
      id: 103,
      name: 'مولتیمتر دیجیتال خودرو',
      category: 6,
      brand: SHOP_BRANDS.bosch,
      price_toman: 1_200_000,
      is_available: false,
      quantity_limit: 2,
      galleries: [{ id: 9201, image: img('multimeter') }],
    }),
    product({
      id: 104,
      name: 'سنسور اکسیژن',
      category: 5,
      brand: SHOP_BRANDS.bosch,
      price_toman: 2_300_000,
      quantity_limit: 2,
      galleries: [{ id: 9301, image: img('sensor') }],
    }),
    product({
      id: 105,
      name: 'کیت آموزشی ECU',
      category: 4,
      brand: SHOP_BRANDS.qv,
      short_description: 'کیت تمرینی همراه دورههای ECU.',
      price_toman: 3_100_000,
      quantity_limit: 2,
      galleries: [{ id: 9401, image: img('kit') }],
    }),
  ];
  // Plain workshop items, enough to fill more than one page of results.
  const fillers = ['پیچگوشتی عایق', 'سیم لحیم', 'هویه ۶۰ وات', 'گیره برد', 'چراغ پیشانی', 'فیوز مینی', 'ترمینال کانکتور', 'روغن کنتاکت', 'دستکش کار'];
  fillers.forEach((name, index) => {
    list.push(
      product({
        id: 110 + index,
        name,
        category: index % 2 === 0 ? 6 : 5,
        price_toman: 90_000 + index * 35_000,
        galleries: index % 3 === 0 ? [] : [{ id: 9500 + index, image: img('generic') }],
      }),
    );
  });
  return list;
}

export const SEND_METHODS = [
  { id: 1, name: 'پست پیشتاز', price_toman: 85_000 },
  { id: 2, name: 'پیک موتوری', price_toman: 150_000 },
];

export const PACKING_TOMAN = 40_000;

// Addresses a user gave before: they prefill the checkout. A user without one gets
// nulls for the fields the profile cannot supply.
export function seedSavedAddresses() {
  return new Map([
    [
      1,
      {
        province: 'تهران',
        city: 'تهران',
        address: 'خیابان آزادی، کوچه نهم، پلاک ۱۲',
        postal_code: '1234567890',
      },
    ],
  ]);
}

// Course → products shown under it.
export const RELATED_PRODUCTS = { 1: [101, 102, 104], 5: [105, 101], 3: [102] };

export function seedShopState() {
  return {
    shopProducts: seedShopProducts(),
    carts: new Map(),
    nextCartLineId: 1,
    checkoutDrafts: new Map(),
    nextDraftId: 1,
    shopOrders: new Map(),
    nextOrderId: 1,
    shopPayments: new Map(),
    savedAddresses: seedSavedAddresses(),
  };
}
