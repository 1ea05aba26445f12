// The dynamic import that makes three.js and its loaders a chunk of their own.
export const loadEcuModelCanvas = () => import('./EcuModelCanvas');
