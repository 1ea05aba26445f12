// Records of the shop, the cart, the checkout and the shop orders, as the backend writes them.
// Nothing here imports anything, so every layer can share the types.

export interface NamedRef {
  name: string;
}

export interface ShopStatus {
  is_closed?: boolean;
}

export interface ShopProductSummary {
  id: number;
  name: string;
  image?: string | null;
  category?: NamedRef | null;
  brand?: NamedRef | null;
  price_toman: number;
  original_price_toman: number;
  discount_percent: number;
  is_available: boolean;
}

export interface ShopProductPage {
  results: ShopProductSummary[];
  count: number;
  current_page: number;
  total_pages: number;
}

export interface ShopCategory {
  id: number;
  name: string;
  parent_id?: number | null;
}

export interface ShopProductFilters {
  q?: string;
  category?: number;
  min_price?: number;
  max_price?: number;
}

export interface ProductGalleryImage {
  id: number;
  image: string;
}

export interface VarietyOption {
  id: number;
  value: string;
  color_code?: string | null;
}

export interface VarietyGroup {
  id: number;
  name: string;
  has_color?: boolean;
  options: VarietyOption[];
}

export interface ShopProduct {
  id: number;
  name: string;
  category?: { id: number; name: string } | null;
  brand?: NamedRef | null;
  tags?: string | null;
  short_description?: string | null;
  description?: string | null;
  galleries?: ProductGalleryImage[] | null;
  has_variants?: boolean;
  is_available?: boolean;
  quantity_limit?: number | null;
  price_toman?: number | null;
  original_price_toman?: number | null;
  discount_percent?: number | null;
  weight_grams?: number | null;
  pdf_url?: string | null;
  video_url?: string | null;
  category_breadcrumbs?: { id: number; name: string }[] | null;
  variety_groups?: VarietyGroup[] | null;
}

export interface VariantResolution {
  available: boolean;
  variant_id: number | null;
  price_toman: number | null;
  original_price_toman: number | null;
  quantity_limit: number | null;
  message?: string | null;
  gallery_id: number | null;
  gallery_url?: string | null;
}

export interface CartItem {
  id: number;
  product: { id: number; name: string; image: string; category: string };
  variant: { summary: string } | null;
  quantity: number;
  quantity_limit: number;
  unit_price_toman: number;
  original_unit_price_toman: number;
  line_total_toman: number;
}

export interface Cart {
  count: number;
  items: CartItem[];
  original_total_toman: number;
  discount_total_toman: number;
  items_total_toman: number;
  packing_total_toman: number;
  payable_total_toman: number;
}

export interface CartItemRequest {
  product_id: number;
  variant_id?: number;
  detail_ids: number[];
  quantity: number;
}

export interface CheckoutForm {
  fname: string;
  lname: string;
  phone: string;
  country: string;
  province: string;
  city: string;
  address: string;
  postal_code: string;
  send_id: number | null;
  description: string;
  [extra: string]: unknown;
}

export interface ShippingMethod {
  id: number;
  name: string;
  price_toman: number;
}

export interface CheckoutInfo {
  defaults?: Partial<Record<keyof CheckoutForm, unknown>> | null;
  cart?: {
    items?: CartItem[] | null;
    items_total_toman?: number;
    packing_total_toman?: number;
    payable_total_toman?: number;
  } | null;
  send_methods?: ShippingMethod[] | null;
}

export interface CheckoutDraft {
  id: number;
  is_ordered: boolean;
  payment_status: string;
  order_code: string | null;
  receiver: string;
  send_method: string;
  payable_total_toman: number;
}

export interface CheckoutPaymentStart {
  checkout_url?: string | null;
}

export interface ShopOrderSummary {
  id: number;
  order_code: string;
  status: number;
  status_label: string;
  item_names: string[];
  item_quantity: number;
  line_count: number;
  created_at: string;
  total_toman: number;
}

export interface ShopOrderItem {
  id: number;
  product_name: string;
  variant_summary?: string | null;
  quantity: number;
  unit_price_toman: number;
  line_total_toman: number;
}

export interface ShopOrder {
  id: number;
  order_code: string;
  created_at: string;
  is_paid: boolean;
  status_label: string;
  receiver: string;
  phone: string;
  send_method: string;
  country?: string | null;
  province?: string | null;
  city?: string | null;
  address?: string | null;
  postal_code?: string | null;
  tracking_code?: string | null;
  items?: ShopOrderItem[] | null;
  items_total_toman: number;
  discount_toman: number;
  packing_total_toman: number;
  send_total_toman: number;
  total_toman: number;
}

export interface InvoiceLink {
  download_url?: string | null;
}
