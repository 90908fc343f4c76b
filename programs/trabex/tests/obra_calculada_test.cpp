// The columns of the calculated example job designed from TRABEX: the job
// made calculated with the solver's worst-case sets written by the test
// writer of that file, then in one recorded session the calculation row's
// re-reinforcement option designs every column (one in biaxial bending
// checked by the section's equilibrium), the column-entry mode's
// listings row writes the column listing, its column results row picks two
// columns (each opens the column forces dialog, which is still to come:
// "not available"), its foundations row gathers the export of every
// founded column, now designed (the foundation program's exchange writer
// is still to come: "not available", nothing written), and its rows of the
// plans and the rest of the calculated job's rows, which belong to parts
// still to come, each say "not available".  The designed bars are checked
// against figures worked by hand from the code's rules.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "cotas.h"
#include "datmater.h"
#include "fobra.h"
#include "menutext.h"
#include "obramat.h"
#include "obtramo.h"
#include "armpilar.h"
#include "dimenpil.h"
#include "fichplan.h"
#include "leeplant.h"
#include "obracond.h"
#include "planta.h"
#include "progvar.h"
#include "uni.h"
#include "vdefobra.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_dep.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";

int veces(const std::string &texto, const std::string &que)
{
    int n = 0;
    for (size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + 1)) n++;
    return n;
}

// The forces of the fixture, in tonnes and metre-tonnes: the first column
// (P1) heavily loaded, the others in compression with small moments.
const double N_CARGADO = 100.0, N_LIGERO = 5.0, M_PEQUENYO = 0.1;
// The third column (P3) in biaxial bending, its bars checked by the
// section's own equilibrium at those forces.
const double N_FLEXION = 10.0, M_FLEXION = 4.0;

class TrabexObraCalculada : public UnidadEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas = "headless")
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_PROGRAMA, "EJEMPLO", "/G:2"},
                                       {ERRORES, MENSAJES}, ventanas);
    }
    void abre_vista_de_pantalla(const char *ventanas);
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
};

// The columns the results row picks: P2 and P3 (the example job's grid
// has its first row of columns at y = 0, 5.5 m apart).
const double X_P2 = 5.5, X_P3 = 11.0, Y_FILA_1 = 0.0;

// The session: the calculation row of the floor mode's second menu and its
// re-reinforcement option (the second of those offered on this job); into
// the column-entry mode; its listings row, the column listing chosen, its
// chapters accepted as they come, the listing's box and the listings box
// closed; the column results row with a click on P2, one on an empty
// place and one on P3; the rows of the shear-wall results, plans,
// foundations, 3D view and slab listing; out of the mode and the window
// closed.
GuionSesion disena_y_lista()
{
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(21, 741).clic_item(-1, 0).clic_aceptar(1115).clic_aceptar(-1).clic_aceptar(-1);
    g.registro(en_menu(0)).menu(24, 749);
    g.clic_en_planta(X_P2, Y_FILA_1).clic_aceptar(4126);
    g.clic_en_planta(2.75, 2.5).clic_en_planta(X_P3, Y_FILA_1).clic_aceptar(4126);
    for (auto [fila, texto] : std::vector<std::pair<int, int>>{
             {25, 748}, {26, 746}, {27, MENU_TEXTO_FIJO}, {28, 1596}, {29, MENU_TEXTO_FIJO}})
        g.registro(en_menu(0)).menu(fila, texto);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexObraCalculada, SusPilaresSeDimensionanYSeListan)
{
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));
    ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t p, uint16_t, uint16_t) {
        if (p == 2) return prueba_conjunto_t{{N_FLEXION, M_FLEXION, M_FLEXION}};
        return prueba_conjunto_t{{p == 0 ? N_CARGADO : N_LIGERO, M_PEQUENYO, M_PEQUENYO}};
    }));
    ResultadoSesion r = corre(disena_y_lista());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    // The job as saved: calculated, with the design results of every span.
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(EJEMPLO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    // the forces dialog opened (and closed) for each of the two columns
    // picked, the empty place picking none; the results of a shear wall (a
    // row offered only when the job has one in use), the plans, the slab
    // listing: parts still to come; the plans reach the plans environment,
    // which finds no output device on this drive; the 3D view refuses a job
    // whose results the solver did not write
    const bool pantallas = vdefObra.pantallas != NULL && vdefObra.pantallas->numGeoUsadas > 0;
    EXPECT_EQ(veces(r.ficheros[MENSAJES], NO_DISPONIBLE), pantallas ? 2 : 1) << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("No hay ning\xA3n perif\x82rico de salida"), std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("no tiene modelo calculado"), std::string::npos) << r.ficheros[MENSAJES];
    // the export found every founded column designed: no refusal, and the
    // foundation program's files written (the identification only when
    // missing)
    EXPECT_EQ(r.ficheros[MENSAJES].find("no esta dimensionado"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_TRUE(std::filesystem::exists(dat.parent_path() / "EJEMPLO.exp"));
    EXPECT_TRUE(std::filesystem::exists(dat.parent_path() / "EJEMPLO.cim"));
    EXPECT_TRUE(vdefObra.calculada);
    EXPECT_TRUE(vdefObra.con_resultados);
    ASSERT_EQ(vdefObra.numPilares, 12);
    dmater_lee_datmater(vdefObra.normaHorm, 1);
    const uint16_t acero = obra_indice_acero_barras_pilares(&vdefObra);
    const serie_diametros_t *serie = dmater_serie_diametros_acero(acero);
    ASSERT_NE(serie, nullptr);
    auto mm = [&](BYTE ind) { return ind < serie->numDiams ? (int)serie->diam[ind].diametro_mm : -1; };

    // By hand, for a 0.30 x 0.30 column of HA-25 (fcd = 0.9 x 254.84 / 1.5
    // = 152.9 kp/cm2) and B 400 S (fyd = 4077.47 / 1.15 = 3545.6 kp/cm2):
    const double Ac = 900.0, fcd = 0.9 * 254.84 / 1.5, fyd = 4077.47 / 1.15;   // cm2, kp/cm2
    // the light column: the largest of the code's minimums, 0.004 Ac =
    // 3.60 cm2, 2 x 0.05 Ac fcd / fyd = 3.88 cm2, 0.1 N / (0.85 fcd) = 3.85
    // cm2 and 0.1 N / fyd = 0.14 cm2, is 3.88 cm2: four corner bars of 12 mm
    // (4.52 cm2; 10 mm gives 3.14), ties of 6 mm at 15 x 12 mm = 0.18 m.
    const double minimo = std::max({0.004 * Ac, 2 * 0.05 * Ac * fcd / fyd, 0.1 * N_LIGERO * 1000 / (0.85 * fcd),
                                    0.1 * N_LIGERO * 1000 / fyd});
    EXPECT_NEAR(minimo, 3.88, 0.01);
    EXPECT_GT(4 * M_PI * 1.2 * 1.2 / 4, minimo);
    EXPECT_LT(4 * M_PI * 1.0 * 1.0 / 4, minimo);
    // the loaded column: the code's minimum tied to the axial force, 0.1 N /
    // fyd = 2.82 cm2, does not govern either (the code has no minimum tied
    // to the concrete; a materials file that held one, 0.1 N / (0.85 fcd) =
    // 76.9 cm2, above the largest the code allows, 0.04 Ac = 36 cm2, left
    // this column insufficient); its bars carry the 100 t with the moment of
    // the minimum eccentricity, 0.02 m x 100 t = 2.00 m t.
    EXPECT_LT(0.1 * N_CARGADO * 1000 / fyd, minimo);

    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t &p = vdefObra.pilar[i];
        SCOPED_TRACE(p.ref != NULL ? p.ref : "");
        ASSERT_NE(p.result, nullptr);
        EXPECT_EQ(p.result->valor_resultado, 0.5);   // the design finished the column
        for (uint16_t k = 0; k < p.numPlantas; k++) {
            const result_pilar_t *rp = p.planta[k].result;
            ASSERT_NE(rp, nullptr) << k;
            for (uint16_t t = 0; t < rp->numTramos; t++) {
                const tramo_result_t &tr = rp->tramo[t];
                if (i == 0) {
                    uint16_t indHorm = 0, indAcero = 0, indHorSup = 0;
                    dimenpil_materiales_tramo(&vdefObra, &p, obtramo_indice(&p, k, t), &indHorm, &indAcero, &indHorSup);
                    ASSERT_FALSE(tr.insuficiente) << k;
                    EXPECT_EQ(tr.rr.esq.numBarras, 4);
                    EXPECT_GE(mm(tr.rr.esq.indDiam), 12);
                    pos_barras_t pos{};
                    armpilar_posicion_barras(&p.planta[k], &tr, serie, dmater_serie_diametros_acero(obra_indice_acero_estr_pilares(&vdefObra)), NULL,
                                             vdefObra.datosRes.opcPil->recubrimiento_geometrico_estribos, FALSO, &pos);
                    EXPECT_NE(armpilar_seccion_resiste(N_CARGADO, 0.02 * N_CARGADO, M_PEQUENYO, indHorm, indAcero, &p.planta[k],
                                                       &pos, NULL, NULL, NULL, NULL, NULL, NULL, NULL), 0) << k;
                    sechorm_libera_pos_barras(&pos);
                    continue;
                }
                if (i == 2) {
                    uint16_t indHorm = 0, indAcero = 0, indHorSup = 0;
                    dimenpil_materiales_tramo(&vdefObra, &p, obtramo_indice(&p, k, t), &indHorm, &indAcero, &indHorSup);
                    auto resiste = [&](const tramo_result_t &armado) {
                        pos_barras_t pos{};
                        armpilar_posicion_barras(&p.planta[k], &armado, serie, dmater_serie_diametros_acero(obra_indice_acero_estr_pilares(&vdefObra)), NULL,
                                                 vdefObra.datosRes.opcPil->recubrimiento_geometrico_estribos, FALSO, &pos);
                        const int r = armpilar_seccion_resiste(N_FLEXION, M_FLEXION, M_FLEXION, indHorm, indAcero, &p.planta[k], &pos,
                                                               NULL, NULL, NULL, NULL, NULL, NULL, NULL);
                        sechorm_libera_pos_barras(&pos);
                        return r != 0;
                    };
                    // four corner bars of 20 mm, ties of 6 mm at 15 x 20 mm;
                    // they carry the span's forces, the next smaller bars
                    // of the table (16 mm) do not
                    EXPECT_FALSE(tr.insuficiente) << k;
                    EXPECT_EQ(tr.rr.esq.numBarras, 4);
                    EXPECT_EQ(mm(tr.rr.esq.indDiam), 20);
                    EXPECT_EQ(tr.rr.caraX.numBarras + tr.rr.caraY.numBarras, 0);
                    EXPECT_EQ(mm(tr.rr.estrR.indDiam), 6);
                    EXPECT_NEAR(tr.rr.estrR.separacion, 0.30, 1e-9);
                    EXPECT_TRUE(resiste(tr)) << k;
                    tramo_result_t menor = tr;
                    for (BYTE d = 0; d < serie->numDiams; d++)
                        if (mm(d) == 16) menor.rr.esq.indDiam = d;
                    EXPECT_FALSE(resiste(menor)) << k;
                    continue;
                }
                ASSERT_FALSE(tr.insuficiente) << k;
                EXPECT_EQ(tr.rr.esq.numBarras, 4);
                EXPECT_EQ(mm(tr.rr.esq.indDiam), 12);
                EXPECT_EQ(tr.rr.caraX.numBarras, 0);
                EXPECT_EQ(tr.rr.caraY.numBarras, 0);
                EXPECT_EQ(mm(tr.rr.estrR.indDiam), 6);
                EXPECT_NEAR(tr.rr.estrR.separacion, 0.18, 1e-9);
            }
        }
    }

    // The column listing: every column by its reference, the loaded one's
    // four spans with the moment of its minimum eccentricity (0.02 m x 100
    // t = 2.00 m t), none insufficient, and the ties of 6 mm at 18 cm of the
    // light ones and of the loaded one's upper three spans.
    const std::filesystem::path lst = dat.parent_path() / "EJEMPLO.LST";
    ASSERT_TRUE(std::filesystem::exists(lst));
    const std::string listado = UnidadPrueba::lee(lst);
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) EXPECT_NE(listado.find(vdefObra.pilar[i].ref), std::string::npos);
    EXPECT_EQ(veces(listado, "Insuficiente"), 0);
    EXPECT_GE(veces(listado, "  2.00"), 3);
    EXPECT_EQ(veces(listado, "6c/18"), 4 * 10 + 3);
}

// The calculated job's columns taken the whole way in one session: every
// column designed by the calculation row's re-reinforcement; in the floor
// mode's column row P2's reinforcement dialog, its schedule, P3's type
// (biaxial bending: larger bars) given to P2; into the column-entry mode,
// the column listing written; the foundations row gathers the export of
// the starts (every founded column designed: no refusal, and the job's
// export for the foundation program, EJEMPLO.exp, written); out of the mode.  The job read back holds every column
// designed and P2 with P3's bars, span by span, and the listing names
// every column.
TEST_F(TrabexObraCalculada, DisenadaAgrupadaListadaYExportadaEnUnaSesion)
{
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));
    ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t p, uint16_t, uint16_t) {
        if (p == 2) return prueba_conjunto_t{{N_FLEXION, M_FLEXION, M_FLEXION}};
        return prueba_conjunto_t{{N_LIGERO, M_PEQUENYO, M_PEQUENYO}};
    }));
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
    g.registro(en_menu(1)).menu(20, 51).clic_en_planta(X_P2, Y_FILA_1);
    g.clic_item(4173, 276);
    clic_en_vista(g, 97, 97);   // near P3: its type
    g.clic_item(4199, 3);       // copy mode
    clic_en_vista(g, 50, 97);   // near P2: P3's type
    g.clic_aceptar(4199).clic_cancelar(4173);
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(21, 741).clic_item(-1, 0).clic_aceptar(1115).clic_aceptar(-1).clic_aceptar(-1);
    g.registro(en_menu(0)).menu(27, MENU_TEXTO_FIJO);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(veces(r.ficheros[MENSAJES], NO_DISPONIBLE), 0) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no esta dimensionado"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_TRUE(std::filesystem::exists(dat.parent_path() / "EJEMPLO.exp"));
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(EJEMPLO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    EXPECT_TRUE(vdefObra.con_resultados);
    auto en = [&](double x, double y) -> const pilar_t * {
        for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
            double px = 0, py = 0;
            cota_xy_punto(vdefObra.pilar[i].punto, &vdefObra.puntos->PunBase, &px, &py);
            if (std::fabs(px - x) < 1e-6 && std::fabs(py - y) < 1e-6) return &vdefObra.pilar[i];
        }
        return nullptr;
    };
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        ASSERT_NE(vdefObra.pilar[i].result, nullptr) << i;
        EXPECT_EQ(vdefObra.pilar[i].result->valor_resultado, 0.5) << i;
    }
    const pilar_t *p2 = en(X_P2, Y_FILA_1), *p3 = en(X_P3, Y_FILA_1);
    ASSERT_TRUE(p2 != nullptr && p3 != nullptr);
    ASSERT_EQ(obtramo_num_tramos(p2), obtramo_num_tramos(p3));
    for (uint16_t t = 0; t < obtramo_num_tramos(p2); t++) {
        const tramo_result_t *a = obtramo_resultado(p2, t), *b = obtramo_resultado(p3, t);
        ASSERT_TRUE(a != nullptr && b != nullptr) << t;
        EXPECT_EQ(a->rr.esq.numBarras, b->rr.esq.numBarras) << t;
        EXPECT_EQ(a->rr.esq.indDiam, b->rr.esq.indDiam) << t;
    }
    const std::filesystem::path lst = dat.parent_path() / "EJEMPLO.LST";
    ASSERT_TRUE(std::filesystem::exists(lst));
    const std::string listado = UnidadPrueba::lee(lst);
    for (uint16_t i = 0; i < vdefObra.numPilares; i++)
        EXPECT_NE(listado.find(vdefObra.pilar[i].ref), std::string::npos) << vdefObra.pilar[i].ref;
}

// The column results row of a calculated job whose worst-case file is
// gone: the missing-results message, the row ends (a click on a column
// then opens nothing) and the job is left without its calculation.
TEST_F(TrabexObraCalculada, SinFicherosDeResultadosLaFilaDeResultadosLoDiceYTermina)
{
    ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
        return prueba_conjunto_t{{N_LIGERO, M_PEQUENYO, M_PEQUENYO}};
    }));
    conf_lee_internacional(NULL);
    char *epp = opath_fichero_obra_tmp(EJEMPLO, ".EPP");
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(epp, sis, sizeof sis);
    cad_libera(epp);
    ASSERT_TRUE(std::filesystem::remove(sis));
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(24, 749);
    g.clic_en_planta(X_P2, Y_FILA_1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(veces(r.ficheros[MENSAJES], "Faltan ficheros de resultados de la obra"), 1) << r.ficheros[MENSAJES];
    EXPECT_EQ(veces(r.ficheros[MENSAJES], NO_DISPONIBLE), 0) << r.ficheros[MENSAJES];
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(EJEMPLO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    EXPECT_FALSE(vdefObra.calculada);
}

// The example job holds what a real one holds before a calculation: a
// combination group of the installed library chosen for every use.  Out of
// a test run (where that check is made), TRABEX started (its start notice
// accepted) enters the column-entry mode and leaves it, which checks the
// job as a calculation would, without a box to answer: the recorded
// session ends the program with exit code 0 (an unanswered box would end
// its replay with 3).
class TrabexObraEjemplo : public UnidadEjemplo {};

TEST_F(TrabexObraEjemplo, SaleDelModoDePilaresFueraDeUnaPruebaSinAvisos)
{
    GuionSesion g;
    g.clic_aceptar(5000);
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", nullptr);
    const char *const errores = "\\usr\\VELK\\BRALDEN\\ERRORES.LST";
    ResultadoSesion r = prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_PROGRAMA, "EJEMPLO", "/G:2"},
                                                {errores});
    EXPECT_EQ(r.codigo, 0) << r.ficheros[errores];
    EXPECT_EQ(r.ficheros[errores], "");
}

// The shear-wall results row of a calculated job with its shear wall: each
// click on the wall picks it for the leg's 2D results view, which finds no
// shear-wall results file in this job and says so with the file's name (a
// pick each), and the row goes on; a click on an empty place picks nothing.
TEST_F(TrabexObraCalculada, LaFilaDeResultadosDePantallaEligeLaPantalla)
{
    ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
        return prueba_conjunto_t{{N_LIGERO, M_PEQUENYO, M_PEQUENYO}};
    }));
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(EJEMPLO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    ASSERT_GE(vdefObra.pantallas->numGeoUsadas, 1);
    // the first vertex of the wall's base outline, on the plan
    const geoUsada_t &u = vdefObra.pantallas->geoUsada[0];
    double px = 0, py = 0, vx = 0, vy = 0;
    cota_xy_punto(u.pantUsada.punto, &vdefObra.puntos->PunBase, &px, &py);
    cota_xy_punto(0, &vdefObra.pantallas->geoTipo[u.geoTipo].PunBase, &vx, &vy);
    const double a = u.pantUsada.giro;
    const double x = px + u.pantUsada.desplazamiento_x + vx * std::cos(a) - vy * std::sin(a);
    const double y = py + u.pantUsada.desplazamiento_y + vx * std::sin(a) + vy * std::cos(a);
    obra_libera(&vdefObra);
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(25, 748);
    g.clic_en_planta(x, y).clic_en_planta(2.75, 2.5).clic_en_planta(x, y);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(veces(r.ficheros[MENSAJES], NO_DISPONIBLE), 0) << r.ficheros[MENSAJES];
    EXPECT_EQ(veces(r.ficheros[MENSAJES], "EJEMPLO.DEP: calcule la obra"), 2) << r.ficheros[MENSAJES];
}

// The same row on the job with its shear-wall results file (two floors of
// 2 x 2 divisions a leg, as the column design program writes it), after
// the calculation row's re-reinforcement has designed the job: the pick
// opens the leg's 2D results view, its close button closes it, and the row
// goes on with nothing said; headless and on X11.
TEST_F(TrabexObraCalculada, LaFilaDeResultadosDePantallaAbreLaVista)
{
    abre_vista_de_pantalla("headless");
}

TEST_F(TrabexObraCalculada, LaFilaDeResultadosDePantallaAbreLaVistaEnX11)
{
    VENTANAS_DE_SESION("x11");
    abre_vista_de_pantalla("x11");
}

void TrabexObraCalculada::abre_vista_de_pantalla(const char *ventanas)
{
    ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
        return prueba_conjunto_t{{N_LIGERO, M_PEQUENYO, M_PEQUENYO}};
    }));
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(EJEMPLO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    const geoObra_t *go = vdefObra.pantallas;
    ASSERT_GE(go->numGeoUsadas, 1);
    const uint16_t numHip = obcmb_numHipFrontTotal(vdefObra.datosCalc);
    std::vector<PruebaPantallaDep> dep;
    for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
        PruebaPantallaDep p;
        p.numLados = go->geoTipo[go->geoUsada[i].geoTipo].SegBase.numero;
        p.numPlantas = geo_pantalla_usada(go, i)->numPlantas;
        p.registro.resize(p.numPlantas);
        for (uint16_t f = 0; f < p.numPlantas; f++)
            for (uint16_t l = 0; l < p.numLados; l++)
                p.registro[f].push_back(prueba_registro_dep(f, l, numHip, 2, 2, 3.0 * f, 3.0 * f + 3.0));
        dep.push_back(p);
    }
    const geoUsada_t &u = go->geoUsada[0];
    double px = 0, py = 0, vx = 0, vy = 0;
    cota_xy_punto(u.pantUsada.punto, &vdefObra.puntos->PunBase, &px, &py);
    cota_xy_punto(0, &go->geoTipo[u.geoTipo].PunBase, &vx, &vy);
    const double a = u.pantUsada.giro;
    const double x = px + u.pantUsada.desplazamiento_x + vx * std::cos(a) - vy * std::sin(a);
    const double y = py + u.pantUsada.desplazamiento_y + vx * std::sin(a) + vy * std::cos(a);
    obra_libera(&vdefObra);
    UnidadPrueba::escribe(dat.parent_path() / "EJEMPLO.TMP" / "EJEMPLO.DEP", prueba_fichero_dep(numHip, dep));
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);   // the job designed
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(25, 748);
    g.clic_en_planta(x, y).clic_aceptar(0);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, ventanas);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(veces(r.ficheros[MENSAJES], NO_DISPONIBLE), 0) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("calcule la obra"), std::string::npos) << r.ficheros[MENSAJES];
}

}  // namespace
