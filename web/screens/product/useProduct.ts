import axios from 'axios';
import { useRouter } from 'expo-router';
import { useCallback, useEffect, useRef, useState } from 'react';

import { useAuth } from '@/providers/AuthProvider';
import { useCart } from '@/providers/CartProvider';
import { apiError } from '@/services/api';
import { getProductDetail, resolveProductVariant } from '@/services/shop';
import type { ShopProduct } from '@/services/shopRecords';
import {
  canOrder,
  cartRequest,
  chooseOption,
  INITIAL_VARIANT_STATE,
  productIdFromRoute,
  productLoaded,
  quantityLimit,
  resolutionArrived,
  resolutionFailed,
  startLoad,
  TEXT,
  type SelectedImage,
  type VariantState,
} from './productRules';

export function useProduct(idParam: string | undefined) {
  const router = useRouter();
  const { user } = useAuth();
  const { addItem } = useCart();
  const [product, setProduct] = useState<ShopProduct | null>(null);
  const [loadError, setLoadError] = useState('');
  const [retry, setRetry] = useState(0);
  const [variant, setVariantState] = useState<VariantState>(INITIAL_VARIANT_STATE);
  const [adding, setAdding] = useState(false);
  // The newest state for replies that arrive later; updated with every change.
  const variantRef = useRef(variant);
  const setVariant = useCallback((next: VariantState) => {
    variantRef.current = next;
    setVariantState(next);
  }, []);
  const productRef = useRef(product);
  productRef.current = product;

  useEffect(() => {
    const controller = new AbortController();
    setVariant(startLoad(variantRef.current));
    setLoadError('');
    setProduct(null);
    const id = productIdFromRoute(idParam);
    if (id === null) {
      setLoadError(TEXT.invalidId);
      return undefined;
    }
    getProductDetail(id, controller.signal).then(
      (loaded) => {
        if (controller.signal.aborted) return;
        setProduct(loaded);
        setVariant(productLoaded(variantRef.current, loaded));
      },
      (error) => {
        if (controller.signal.aborted || axios.isCancel(error)) return;
        setLoadError(apiError(error, TEXT.loadFailed));
      },
    );
    return () => controller.abort();
  }, [idParam, retry, setVariant]);

  const choose = useCallback(
    (groupId: number, optionId: number) => {
      const current = productRef.current;
      if (!current) return;
      const { state, request } = chooseOption(variantRef.current, current, groupId, optionId);
      setVariant(state);
      if (!request) return;
      resolveProductVariant(current.id, request.details).then(
        (resolution) => {
          if (productRef.current !== current) return;
          setVariant(resolutionArrived(variantRef.current, current, request.ticket, resolution));
        },
        (error) => {
          if (productRef.current !== current) return;
          setVariant(resolutionFailed(variantRef.current, request.ticket, apiError(error, TEXT.resolveFailed)));
        },
      );
    },
    [setVariant],
  );

  const selectImage = useCallback(
    (image: SelectedImage) => setVariant({ ...variantRef.current, image }),
    [setVariant],
  );

  const changeQuantity = useCallback(
    (delta: number) => {
      const current = productRef.current;
      if (!current) return;
      const state = variantRef.current;
      const limit = quantityLimit(current, state.resolution);
      const quantity = Math.min(Math.max(1, state.quantity + delta), Math.max(1, limit));
      setVariant({ ...state, quantity });
    },
    [setVariant],
  );

  const addingRef = useRef(false);
  const addToCart = useCallback(async () => {
    const current = productRef.current;
    if (!user) {
      router.push('/auth/sign-in');
      return;
    }
    const state = variantRef.current;
    if (!current || addingRef.current || !canOrder(current, state.resolution)) return;
    addingRef.current = true;
    setAdding(true);
    setVariant({ ...state, addError: '' });
    try {
      await addItem(cartRequest(current, state));
      router.push('/cart');
    } catch (error) {
      // A reply for a product the page no longer shows changes nothing.
      if (productRef.current === current) {
        setVariant({ ...variantRef.current, addError: apiError(error, TEXT.addFailed) });
      }
    } finally {
      addingRef.current = false;
      setAdding(false);
    }
  }, [addItem, router, setVariant, user]);

  return {
    product,
    loadError,
    reload: () => setRetry((n) => n + 1),
    variant,
    choose,
    selectImage,
    changeQuantity,
    adding,
    addToCart,
    signedIn: Boolean(user),
  };
}
