// The 3D part of the model viewer. Loaded on demand (its own script chunk), since
// three.js and the loaders are large and only the home screens show the model.
import { useGLTF } from '@react-three/drei/core/Gltf';
import { OrbitControls } from '@react-three/drei/core/OrbitControls';
import { Canvas, useFrame } from '@react-three/fiber';
import { Asset } from 'expo-asset';
import { Suspense, useMemo, useRef, useState } from 'react';
import { Box3, type Group, type Object3D } from 'three';

import { MODEL_SCALE, MODEL_TILT_X, centringOffset, nextTurnAngle } from './ecuMotion';

export interface EcuModelCanvasProps {
  active: boolean;
  primary: string;
}

const CAMERA = { position: [0, 0.3, 9.55] as [number, number, number], fov: 40, near: 0.1, far: 100 };

function modelUrl(): string {
  // eslint-disable-next-line @typescript-eslint/no-require-imports
  const source: unknown = require('@/assets/ecu.glb');
  if (typeof source === 'string') return source;
  if (source && typeof source === 'object' && typeof (source as { uri?: unknown }).uri === 'string') {
    return (source as { uri: string }).uri;
  }
  return Asset.fromModule(source as number).uri;
}

// The loader's cache hands every mount the same scene object, so its centre is
// measured once, while it is still fresh from the file (no parent, no offset).
const centres = new WeakMap<Object3D, [number, number, number]>();
function sceneCentringOffset(scene: Object3D): [number, number, number] {
  let offset = centres.get(scene);
  if (!offset) {
    scene.updateMatrixWorld(true);
    const box = new Box3().setFromObject(scene);
    offset = centringOffset(box.min.toArray(), box.max.toArray());
    centres.set(scene, offset);
  }
  return offset;
}

type Loaded = { scene: Object3D } | { scene: Object3D }[];

function EcuModelMesh({ active, url }: { active: boolean; url: string }) {
  // No Draco or Meshopt: the file is plain glTF, and no decoder is ever fetched.
  const loaded = useGLTF(url, false, false) as unknown as Loaded;
  const scene = Array.isArray(loaded) ? loaded[0].scene : loaded.scene;
  const offset = useMemo(() => sceneCentringOffset(scene), [scene]);
  const turn = useRef<Group>(null);
  const angle = useRef(0);

  useFrame((_, delta) => {
    angle.current = nextTurnAngle(angle.current, delta, active);
    if (turn.current) turn.current.rotation.y = angle.current;
  });

  return (
    <group ref={turn} scale={MODEL_SCALE} rotation={[MODEL_TILT_X, 0, 0]}>
      <group position={offset}>
        <primitive object={scene} />
      </group>
    </group>
  );
}

export default function EcuModelCanvas({ active, primary }: EcuModelCanvasProps) {
  const [url] = useState(modelUrl);
  return (
    <Canvas
      style={{ width: '100%', height: '100%' }}
      dpr={[1, 2]}
      gl={{ antialias: true, alpha: true }}
      camera={CAMERA}
      // Stopping the loop keeps the last frame on screen; fiber restarts its clock
      // when the loop switches, so the turn resumes without a jump.
      frameloop={active ? 'always' : 'never'}
      onCreated={({ camera }) => {
        camera.lookAt(0, 0, 0);
        camera.updateProjectionMatrix();
      }}
    >
      <ambientLight intensity={1.8} />
      <directionalLight position={[3, 4, 5]} intensity={2.4} color="#ffffff" />
      <directionalLight position={[-3, 1, 2]} intensity={1.1} color={primary} />
      <Suspense fallback={null}>
        <EcuModelMesh active={active} url={url} />
      </Suspense>
      {/* Zoom off leaves the wheel to the page, which scrolls. */}
      <OrbitControls
        target={[0, 0, 0]}
        enabled={active}
        enablePan={false}
        enableZoom={false}
        rotateSpeed={0.7}
        enableDamping
      />
    </Canvas>
  );
}
