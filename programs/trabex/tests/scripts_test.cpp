// TRABEX runs a check script of a regression run: a recorded session on the
// calculated example job takes the floor mode's row to the column-entry
// mode, which runs the drive's script through "/S" (the test program's
// switch, trabex_script.cpp) with TRABEX's own start-up registrations, the
// column force file read by the columns' library through the mode's slots.
// The script reads the job, compares the start forces of two founded
// columns of equal section, checks the resultant of the first hypothesis
// at the starts and leaves a witness file; the program comes back to the
// floor mode and ends with 0, no difference in its message file and no
// failed check in its report file.  A changed axial force or a resultant
// off by 0.02 is a warning, its box in the message file, and the script
// goes on to its end.  Headless and on X11.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "datcalc.h"
#include "obragrup.h"
#include "obrapath.h"
#include "obrapil.h"
#include "obtramo.h"
#include "piezas.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkdir.h"
#include "ventanas_sesion.h"

namespace {

// What the test takes from the calculated job: the solver's hypotheses,
// the first real hypothesis' case and coefficient, and the two columns.
struct Datos {
    uint16_t F = 0, caso = 0;
    double coef = 0, z = 0;
    int a = -1, b = -1;
    std::string ref[2];
    int32_t pos[2] = {0, 0};
    double x[2] = {0, 0}, y[2] = {0, 0}, giro[2] = {0, 0};
    std::string ehp;   // the force file's path on the drive
};

class TrabexScripts : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    // The example job calculated (forces 0) and what the test needs of it.
    void calcula()
    {
        ASSERT_TRUE(prueba_calcula_ejemplo(OBRA_EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
            return prueba_conjunto_t{{5.0, 0.1, 0.1}};
        }));
        ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
            const datosCalc_t *d = o.datosCalc;
            ASSERT_NE(d, nullptr);
            ASSERT_GT(d->numHipotesisRealEstaticas, 0);
            dat.F = obcmb_numHipFrontTotal(d);
            dat.caso = d->indiceH[0];
            dat.coef = d->coefH[0];
            dat.z = obra_cota_grupo(&o, 0);
            for (int i = 0; i < o.numPilares && dat.b < 0; i++)
                for (int j = i + 1; j < o.numPilares && dat.b < 0; j++)
                    if (o.pilar[i].gpi == 0 && o.pilar[j].gpi == 0 && o.pilar[i].numPlantas > 0 &&
                        o.pilar[j].numPlantas > 0 && descpiez_iguales(o.pilar[i].planta[0].pieza, o.pilar[j].planta[0].pieza))
                        dat.a = i, dat.b = j;
            ASSERT_GE(dat.b, 0) << "dos pilares iguales en la cimentacion";
            const int k[2] = {dat.a, dat.b};
            for (int n = 0; n < 2; n++) {
                const pilar_t &p = o.pilar[k[n]];
                dat.ref[n] = p.ref;
                dat.pos[n] = obtramo_calculo(&p, 0)->posEsfuerzos;
                obra_centro_pilar_planta(&o, (uint16_t)k[n], p.primeraPlanta, &dat.x[n], &dat.y[n]);
                dat.giro[n] = p.giro;
            }
            char *ruta = opath_fichero_obra_tmp(o.nombre, ".EHP");
            char sis[VELK_MAX_PATH];
            vdir_ruta_sistema(ruta, sis, sizeof sis);
            cad_libera(ruta);
            dat.ehp = sis;
        }));
    }
    // The two columns' start forces (N, Mx, My, Qx, Qy, T) in every frontal
    // case, the second column's axial force in the first hypothesis' case
    // changed by dN; the file's other forces stay 0.
    void escribe_fuerzas(const double e[6], double dN)
    {
        std::string f = UnidadPrueba::lee(dat.ehp);
        for (int n = 0; n < 2; n++)
            for (uint16_t c = 0; c < dat.F; c++) {
                const double N = e[0] + (n == 1 && c == dat.caso ? dN : 0.0);
                const double v[6] = {N, e[4], -e[3], e[5], e[1], e[2]};   // as the solver stores them
                const size_t base = ((size_t)dat.F * (size_t)dat.pos[n] + 6u * c) * sizeof(double);
                ASSERT_LE(base + sizeof v, f.size());
                std::memcpy(&f[base], v, sizeof v);
            }
        UnidadPrueba::escribe(dat.ehp, f);
    }
    // The resultant of the first hypothesis at the starts (FX, FY, FZ, MX,
    // MY, MZ) when only the two columns carry forces e.
    void resultante(const double e[6], double r[6]) const
    {
        for (int k = 0; k < 6; k++) r[k] = 0;
        const double N = dat.coef * e[0], Mx = dat.coef * e[1], My = dat.coef * e[2], Qx = dat.coef * e[3],
                     Qy = dat.coef * e[4], T = dat.coef * e[5];
        for (int n = 0; n < 2; n++) {
            const double c = cos(dat.giro[n]), s = sin(dat.giro[n]);
            const double fx = -Qx * c - Qy * s, fy = -Qx * s + Qy * c, fz = -N;
            r[0] += fx, r[1] += fy, r[2] += fz;
            r[3] += fz * dat.y[n] - fy * dat.z + My;
            r[4] += fx * dat.z - fz * dat.x[n] - Mx;
            r[5] += fy * dat.x[n] - fx * dat.y[n] + T;
        }
    }
    void escribe_script(const double r[6])
    {
        char valores[300];
        snprintf(valores, sizeof valores, "FX\n%.9f\nFY\n%.9f\nFZ\n%.9f\nMX\n%.9f\nMY\n%.9f\nMZ\n%.9f\n", r[0], r[1], r[2],
                 r[3], r[4], r[5]);
        const std::string s = std::string("REM la obra de ejemplo calculada\n") + "LEE OBRA\nOBRA\n0\nNOMBRE\n" +
                              OBRA_EJEMPLO + "\n*\n" + "COMPARA ARRANQUES DOS PILARES\nOBRA\n0\nREF 1\n" + dat.ref[0] +
                              "\nREF 2\n" + dat.ref[1] + "\n*\n" +
                              "COMPRUEBA VALORES ESFUERZOS ARRANQUES OBRA\nOBRA\n0\nHIPOTESIS\n0\n" + valores + "*\n" +
                              "SYSTEM\nCOMANDO\necho hecho > '" + unidad.en("CHK/HECHO.TXT").string() + "'\n*\n" +
                              "LIBERA OBRA\nOBRA\n0\n*\nFIN\n";
        std::filesystem::create_directories(unidad.en("CHK"));
        std::filesystem::remove(unidad.en("CHK/HECHO.TXT"));
        UnidadPrueba::escribe(unidad.en("CHK/PRUEBA.SCR"), s);
    }
    // Row 3 to the column-entry mode (the script runs, the floor mode comes
    // back), then the end.
    ResultadoSesion corre_script()
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_SCRIPT, "EJEMPLO", "/G:2"},
                                       {ERRORES, MENSAJES}, GetParam());
    }
    Datos dat;
};

TEST_P(TrabexScripts, UnScriptComparaLosEsfuerzosDeArranqueDeLaObraCalculada)
{
    VENTANAS_DE_SESION(GetParam());
    calcula();
    if (HasFatalFailure()) return;
    const double e[6] = {85.0, 1.5, -2.0, 0.4, -0.6, 0.05};
    double r[6];
    resultante(e, r);
    struct Caso {
        const char *que;
        double dN, dFZ;
        std::string aviso;   // the warning's box in the message file
    } casos[] = {
        {"iguales y la resultante exacta", 0.0, 0.0, ""},
        {"un axil distinto", 0.5, 0.0,
         "El axil en arranque es diferente en " + dat.ref[0] + " y " + dat.ref[1] + " para la hipotesis 0"},
        {"la resultante desviada 0.02", 0.0, 0.02, "La FZ a comprobar ("},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        escribe_fuerzas(e, c.dN);
        double v[6];
        std::copy(r, r + 6, v);
        v[2] += c.dFZ;
        escribe_script(v);
        ResultadoSesion s = corre_script();
        EXPECT_EQ(s.codigo, 0) << s.ficheros[ERRORES] << s.ficheros[MENSAJES];
        if (c.aviso.empty()) {
            EXPECT_EQ(s.ficheros[MENSAJES].find("arranque"), std::string::npos) << s.ficheros[MENSAJES];
            EXPECT_EQ(s.ficheros[MENSAJES].find("a comprobar"), std::string::npos) << s.ficheros[MENSAJES];
        } else {
            EXPECT_NE(s.ficheros[MENSAJES].find(c.aviso), std::string::npos) << s.ficheros[MENSAJES];
        }
        EXPECT_EQ(s.ficheros[ERRORES], "");   // no failed check
        EXPECT_EQ(UnidadPrueba::lee(unidad.en("CHK/HECHO.TXT")), "hecho\n");   // the script went on to its end
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexScripts, ::testing::Values("headless", "x11"));

}  // namespace
