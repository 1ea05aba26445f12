import type { Material, Object3D } from 'three';

/**
 * Fires `dispose` on the geometries and materials of a scene that outlives its canvas (the
 * loader keeps it for the next mount). Each renderer that drew them listens for that event;
 * until it fires, the listeners keep the renderer and its WebGL context reachable. The objects
 * stay usable: the next renderer uploads them again.
 */
export function releaseSceneFromRenderers(scene: Object3D): void {
  scene.traverse((node) => {
    const mesh = node as Object3D & { geometry?: { dispose?: () => void }; material?: Material | Material[] };
    mesh.geometry?.dispose?.();
    const materials = Array.isArray(mesh.material) ? mesh.material : mesh.material ? [mesh.material] : [];
    for (const material of materials) material.dispose();
  });
}
