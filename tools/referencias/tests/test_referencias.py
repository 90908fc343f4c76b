"""The references' own kernels against hand figures and the beam theory's limits.

Run with the distribution's interpreter: python3 -m unittest discover -s tests
"""
import math
import os
import struct
import sys
import tempfile
import unittest

import numpy as np

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import resuelve_emparrillado as R  # noqa: E402
import solver_ficheros as sf  # noqa: E402


def barra(**cambios):
    """A plate-strip bar 1.5 m along the bearing (c, s) = (0.6, 0.8), offsets at both ends."""
    r = dict(tipo=b"L", org=(1.0, 2.0, 3.0, 0.05, -0.02, 0.0), ext=(1.9, 3.2, 3.0, -0.03, 0.04, 0.0), E=2.8e6,
             nu=0.2, factor=1.0, factTor=1.0, cortante=b"S", b=0.5, h=0.2, k1=1.0, k2=1.0, balasto=0.0, apoyo=0.25)
    r.update(cambios)
    return r


class RigidezDeBarra(unittest.TestCase):
    """The 6 x 6 bar over (w, rx, ry) of its two nodes: no stiffness against the rigid motions of the plane."""

    def test_los_movimientos_de_solido_rigido_no_cargan_la_barra(self):
        for nombre, r in (("libre", barra()), ("sin cortante", barra(cortante=b"N")),
                          ("articulada", barra(k1=0.0, k2=0.4)), ("viga", barra(tipo=b"R", b=0.3, h=0.6))):
            with self.subTest(nombre):
                K, _B, _L = R.rigidez_barra(r)
                xo, yo = r["org"][0], r["org"][1]
                xe, ye = r["ext"][0], r["ext"][1]
                for u in (np.array([1, 0, 0, 1, 0, 0.0]),            # translation in w
                          np.array([yo, 1, 0, ye, 1, 0.0]),          # rotation about X: w = y
                          np.array([-xo, 0, 1, -xe, 0, 1.0])):       # rotation about Y: w = -x
                    self.assertLess(np.abs(K @ u).max(), 1e-9 * np.abs(K).max())
                self.assertLess(np.abs(K - K.T).max(), 1e-9 * np.abs(K).max())
                self.assertGreater(np.linalg.eigvalsh(K)[-3:].min(), 0)   # bending and twist modes

    def test_una_barra_en_x_sin_desfases_es_la_viga_de_euler_y_la_torsion(self):
        E, b, h, L, nu = 3.0e6, 0.4, 0.25, 2.0, 0.2
        r = barra(org=(0, 0, 0, 0, 0, 0), ext=(L, 0, 0, 0, 0, 0), E=E, b=b, h=h, cortante=b"N", nu=nu)
        K, _B, _L = R.rigidez_barra(r)
        EI = E * b * h ** 3 / (12 * (1 - nu * nu))
        GJ = E / (2 * (1 + nu)) * b * h ** 3 / 6
        # along X the slope dw/dx is -ry: w-w 12 EI / L^3, w-ry -6 EI / L^2, ry-ry 4 EI / L, ry-ry' 2 EI / L
        self.assertAlmostEqual(K[0, 0] / (12 * EI / L ** 3), 1, 12)
        self.assertAlmostEqual(K[0, 2] / (-6 * EI / L ** 2), 1, 12)
        self.assertAlmostEqual(K[2, 2] / (4 * EI / L), 1, 12)
        self.assertAlmostEqual(K[2, 5] / (2 * EI / L), 1, 12)
        self.assertAlmostEqual(K[1, 1] / (GJ / L), 1, 12)
        self.assertAlmostEqual(K[1, 4] / (-GJ / L), 1, 12)

    def test_un_extremo_articulado_deja_la_rigidez_de_la_viga_empotrada_y_apoyada(self):
        EI, L = 2.0, 1.5
        k = EI / L ** 3
        Kb = k * np.array([[12, 6 * L, -12, 6 * L], [6 * L, 4 * L * L, -6 * L, 2 * L * L],
                           [-12, -6 * L, 12, -6 * L], [6 * L, 2 * L * L, -6 * L, 4 * L * L]])
        K = R.flexion_semirrigida(Kb, 0.0, 1.0, EI, 0.0, L)
        self.assertAlmostEqual(K[0, 0], 3 * EI / L ** 3, 12)        # propped cantilever, 3 EI / L^3
        self.assertAlmostEqual(K[3, 3], 3 * EI / L, 12)
        self.assertAlmostEqual(abs(K[1]).max(), 0, 12)               # the pinned end's rotation takes nothing


class ApoyoElastico(unittest.TestCase):
    """The beam and the twist on a Winkler strip against their limits."""

    def test_sin_terreno_la_viga_es_la_de_timoshenko(self):
        Kf, Kc, L = 2.0, 50.0, 1.5
        phi = 12 * Kf / (Kc * L * L)
        k = Kf / ((1 + phi) * L ** 3)
        Kb = k * np.array([[12, 6 * L, -12, 6 * L], [6 * L, (4 + phi) * L * L, -6 * L, (2 - phi) * L * L],
                           [-12, -6 * L, 12, -6 * L], [6 * L, (2 - phi) * L * L, -6 * L, (4 + phi) * L * L]])
        self.assertLess(np.abs(R.flexion_sobre_terreno(Kf, Kc, 1e-9, L) - Kb).max(), 1e-8 * np.abs(Kb).max())

    def test_una_viga_larga_es_la_semiinfinita_de_hetenyi(self):
        # lambda = (k / 4 EI)^(1/4); a semi-infinite beam's end: a unit deflection with its rotation held takes
        # 4 EI lambda^3, a unit rotation with its deflection held 2 EI lambda, and the far end feels nothing
        EI, kb = 1.0e3, 4.0e3
        lam = (kb / (4 * EI)) ** 0.25
        K = R.flexion_sobre_terreno(EI, math.inf, kb, 14.0 / lam)
        self.assertAlmostEqual(K[0, 0] / (4 * EI * lam ** 3), 1, 6)
        self.assertAlmostEqual(K[1, 1] / (2 * EI * lam), 1, 6)
        self.assertAlmostEqual(abs(K[1, 0]) / (2 * EI * lam ** 2), 1, 6)   # its coupling, 2 EI lambda^2
        self.assertLess(abs(K[0, 2]) / K[0, 0], 1e-5)

    def test_la_torsion_sobre_terreno(self):
        Kt, L = 3.0, 2.0
        np.testing.assert_allclose(R.torsion_sobre_terreno(Kt, 1e-12, L), Kt / L * np.array([[1, -1], [-1, 1]]),
                                   rtol=1e-9)
        Kb = 40.0
        lam = math.sqrt(Kb / Kt)
        K = R.torsion_sobre_terreno(Kt, Kb, 20 / lam)
        self.assertAlmostEqual(K[0, 0] / (Kt * lam), 1, 9)           # a long bar: Kt lambda at its end
        self.assertLess(abs(K[0, 1]) / K[0, 0], 1e-8)


class Secciones(unittest.TestCase):
    def test_la_constante_de_torsion_del_rectangulo(self):
        for a, c, beta in ((0.3, 0.3, 0.14), (0.3, 0.6, 0.229), (0.6, 0.2, 0.263), (0.1, 2.0, 0.333)):
            with self.subTest(a=a, c=c):
                L, S = max(a, c), min(a, c)
                self.assertAlmostEqual(R.torsion_rectangulo(a, c), beta * L * S ** 3, 12)
        self.assertAlmostEqual(R.torsion_rectangulo(0.2, 0.5), (0.229 + 0.5 * 0.034) * 0.5 * 0.2 ** 3, 12)

    def test_una_carga_repartida_da_las_fuerzas_de_empotramiento(self):
        r = barra(org=(0, 0, 0, 0, 0, 0), ext=(3.0, 0, 0, 0, 0, 0))
        _K, B, L = R.rigidez_barra(r)
        f = R.carga_repartida(-2.0, B, L)
        # -2 t/m over 3 m: -3 t at each node, and q L^2 / 12 = 1.5 t m against the slope (ry = -dw/dx)
        np.testing.assert_allclose(f, [-3.0, 0, 1.5, -3.0, 0, -1.5], atol=1e-12)


class Lectores(unittest.TestCase):
    """A damaged file is refused naming itself, never misread."""

    def escribe(self, datos):
        f = tempfile.NamedTemporaryFile(delete=False, suffix=".SST")
        f.write(datos)
        f.close()
        self.addCleanup(os.unlink, f.name)
        return f.name

    def test_un_fichero_corto_se_rechaza_con_su_nombre(self):
        registro = struct.pack("<HIIHHHHHIHH", 0, 78, 40, 4, 0, 9, 30, 1, 0, 0, 0)
        ruta = self.escribe(registro + registro[:10])
        with self.assertRaisesRegex(ValueError, os.path.basename(ruta)):
            sf.parametros_sst(ruta)
        dss = self.escribe(b"\0" * 8 * (78 * 4 + 1))
        with self.assertRaisesRegex(ValueError, "hipotesis enteras"):
            sf.desplazamientos_sst(dss, sf.parametros_sst(self.escribe(registro)))
        lec = sf.Lector(struct.pack("<H", 3) + b"\0" * 8, "ELEMENTO.SST")
        with self.assertRaisesRegex(ValueError, "ELEMENTO.SST acaba dentro de un registro"):
            sf.lee_locel(lec)


if __name__ == "__main__":
    unittest.main()
