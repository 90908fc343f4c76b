// The newcomer's building entered in TRABEX, calculated from TRABEX and
// checked against hand figures.  A first recorded session makes the job:
// a group of two floors of 3 m with its live load 0.20 t/m2 and dead
// load 0.15 t/m2 typed in the new group's dialog, nine columns on a 5 m
// grid, the roof's group of one floor above it with the same loads; in each group the twelve beams column to column, a one-way T25 joist floor in
// each of the four bays with its joists running along y (continuous over
// the beam line y = 5), one surface load of 0.1 t/m2 over the whole plan,
// saved.  A second session starts TRABEX through the launcher on the new
// job and runs "Calcular la obra"; the steps all end with 0.  Checked:
// MODELO.LST's floor lines and its sums per hypothesis against the hand
// sums (area x loads + the floor type's own weight + beams + columns); the
// interior beam's envelope against a hand figure of the beam continuous
// over its three columns on elastic column ends; the beam errors; a third
// session opens every results row on the calculated job; the job TRABEX
// leaves keeps its results.  The designed columns: the column-entry mode's
// column listing (a test row, MENUPRUEBA set) lists every span with the
// job's bars, as does the floor mode's; "Dimensionar" on a column accepted
// keeps the job's bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "prueba_calculo_compartido.h"
#include "dgtcomun.h"
#include "dlgport.h"
#include "formato.h"
#include "laj.h"
#include "obcmb.h"
#include "obrapath.h"
#include "obtramo.h"
#include "param.h"
#include "piezas.h"
#include "plat_proceso.h"
#include "sesion_obra_nueva.h"
#include "velkio.h"

namespace {

class EdificioCalculado : public TrabexEdificioNuevo {
protected:
    static constexpr int16_t PANYOS = 4000, BIBLIOTECA = 4001, CARGAS = 2004;

    // The group of two floors with the loads the newcomer types.
    static void grupo_con_cargas(GuionSesion &g)
    {
        g.registro(en_menu(0)).menu(4, 727).clic_item(-1, 0);
        g.clic_item(-1, 3).clic_aceptar(-1);   // one new group
        const int16_t D = DLGDATPL_DIALOGO_GRUPO;
        edita_altura(g, D, "3");
        g.clic_item(D, 4).tecla_item(D, 4, PLAT_VK_END);
        for (int i = 0; i < 4; i++) g.tecla_item(D, 4, PLAT_VK_BACK);
        g.teclas_item(D, 4, "2");
        g.clic_celdas(D, 2, 20, 1, 100, 100);
        // the live load, then the dead load, each field taken by a click
        g.clic_item(D, 9).teclas_item(D, 9, "0.2");
        g.clic_item(D, 10).teclas_item(D, 10, "0.15").tecla_item(D, 10, PLAT_VK_RETURN);
        g.clic_celdas(D, 2, 20, 1, 100, 100);
        g.clic_aceptar(D);
        g.clic_aceptar(-1);
    }

    static GuionSesion edificio()
    {
        const int16_t D = DGDATGEN_DIALOGO;
        GuionSesion g;
        // a new job with a live-load case besides its own
        g.registro(en_menu(0)).menu(0, 234).clic_item(1111, 8);
        g.teclas_item(D, 5, "nueva").teclas_item(D, 7, "edificio de tres plantas");
        g.clic_item(D, 52).clic_item(3000, 19).elige_popup(3000, 2, 1).clic_aceptar(3000);
        g.clic_aceptar(D);
        grupo_con_cargas(g);
        inserta_grupo(g, true, 1, "3");   // the roof, with the loads of the group below
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109);
        for (double y : {0.0, 5.0, 10.0})
            for (double x : {0.0, 5.0, 10.0}) g.clic_en_planta(x, y);
        g.puntero_en_planta(2.5, 2.5).clic(1, 1, '2').clic_cancelar(4109).clic_aceptar(-1);
        g.registro(en_menu(0)).menu(30, 745);   // "Terminar"
        g.ventana(-1.0, -1.0, 13.0, 15.0, 30.0).zona(0, 16);
        for (int k = 0; k < 2; k++) {
            if (k == 0) {
                // the beam's width: a click by the width's dimension line in
                // the section's scheme, 0.40 typed over what its box shows
                g.registro(en_menu(0)).menu(4, 2).clic_en_item(4201, 17, 50, 97, 100, 100);
                g.tecla_item(-1, 2, PLAT_VK_END);
                for (int i = 0; i < 6; i++) g.tecla_item(-1, 2, PLAT_VK_BACK);
                g.teclas_item(-1, 2, "0.40").clic_aceptar(-1).clic_aceptar(4201);
            }
            for (double y : {0.0, 5.0, 10.0})
                for (double x : {0.0, 5.0})
                    g.registro(en_menu(0)).menu(4, 2).clic_en_planta(x, y).clic_en_planta(x + 5.0, y);
            for (double x : {0.0, 5.0, 10.0})
                for (double y : {0.0, 5.0})
                    g.registro(en_menu(0)).menu(4, 2).clic_en_planta(x, y).clic_en_planta(x, y + 5.0);
            // T25 in each bay, the first time from the installed library;
            // the second click on the bay's right beam lays the joists along it
            for (double x : {2.5, 7.5})
                for (double y : {2.5, 7.5}) {
                    g.registro(en_menu(0)).menu(23, 17).clic_item(PANYOS, 4);
                    if (k == 0 && x == 2.5 && y == 2.5) g.clic_aceptar(BIBLIOTECA);
                    g.clic_celdas(PANYOS, 0, 1, 1, 2, 100).clic_aceptar(PANYOS);
                    g.clic_en_planta(x, y).clic_en_planta(x + 2.3, y);
                    anula_en(g, x, y);
                }
            // one surface load of the first load set over the whole plan
            g.registro(en_menu(0)).menu(30, 25);
            valores_de_carga(g, 2, "0.1", "1");
            for (auto [cx, cy] : {std::pair{-0.2, -0.2}, {10.2, -0.2}, {10.2, 10.2}, {-0.2, 10.2}}) g.clic_en_planta(cx, cy);
            anula_en(g, -0.2, 10.2);
            anula_en(g, 12.0, 2.0);
            g.clic_item(CARGAS, 6);
            g.registro(en_menu(1)).menu(3, 34);   // "Guardar"
            if (k == 0) cambia_de_grupo(g, 0);   // the top group
        }
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    // TRABEX through the launcher on the last job, the session given.
    ResultadoSesion por_lanzador(const GuionSesion &g, const char *ventanas, bool filas_de_prueba = false)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        if (filas_de_prueba) entorno.pon("MENUPRUEBA", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout",
                                       {"-k", "10", "280", unidad.en("usr/VELK/win32/ostrum").string(),
                                        "\"P\\usr\\velk\\win32\\trabex.exe\"", std::string("F") + PAR_FIRMA_LANZADOR},
                                       {ERRORES, MENSAJES}, ventanas);
    }
    // "Calcular la obra" from the calculation row; back on the job, closed.
    ResultadoSesion calcula(const char *ventanas)
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 0).clic_punto(1.5, 1.25);
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 3);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return por_lanzador(g, ventanas);
    }
    // The building entered by the session and calculated from TRABEX, every
    // step ending 0; once a test run for each window system, the tests
    // after the first taking the calculated drive.
    void entra_y_calcula(const char *ventanas)
    {
        ASSERT_TRUE(prueba_calculo_compartido(unidad, std::string("edificio_calculado_") + ventanas, [&] {
            std::filesystem::copy_file(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT/T25.TFO"),
                                       unidad.en("usr/VELK/BRALDEN/T25.TFO"), std::filesystem::copy_options::overwrite_existing);
            ResultadoSesion r = corre(edificio(), ventanas);
            EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
            if (r.codigo != 0) return false;
            ResultadoSesion c = calcula(ventanas);
            EXPECT_EQ(registro(), "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/") << c.ficheros[ERRORES];
            return true;
        }));
        ASSERT_EQ(registro(), "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/");
    }
    std::string registro() const
    {
        std::string r;
        for (char c : UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG")))
            if (c != '\r') r += c == '\n' ? '/' : c == '\t' ? ',' : c;
        return r;
    }
    static std::string fichero(const char *ruta)
    {
        std::string s;
        if (FILE *f = lc_fopen_si_existe(ruta, "rb")) {
            for (int ch; (ch = fgetc(f)) != EOF;) s += (char)ch;
            lc_fclose(f);
        }
        return s;
    }
};

// One floor's interior beam line y = 5 (two spans of 5 m between the
// column axes) of the group of two floors, as its envelope in the beam
// results file gives it, span by span: the span's clear length (m), the
// hogging moment at each face (t m, hogging positive) and the shear of
// larger size at each end (t).
struct VanoEnvolvente {
    double luz, m_izq, m_der, v_izq, v_der;
};

TEST_P(EdificioCalculado, SeEntraSeCalculaYSusResultadosSonLosDeLaMano)
{
    VENTANAS_DE_SESION(GetParam());
    std::filesystem::copy_file(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT/T25.TFO"), unidad.en("usr/VELK/BRALDEN/T25.TFO"),
                               std::filesystem::copy_options::overwrite_existing);
    ResultadoSesion r = corre(edificio(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    ResultadoSesion c = calcula(GetParam());
    EXPECT_EQ(c.codigo, 0) << c.ficheros[ERRORES] << c.ficheros[MENSAJES];
    ASSERT_EQ(registro(), "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/") << c.ficheros[ERRORES]
                                                                                          << c.ficheros[MENSAJES];

    // the entered floors as the steps read them: twelve flat beams 0.40 x
    // 0.25 a group, four T25 panels with their joists along y
    double b = 0, h = 0, entre = 0;
    for (uint16_t n = 1; n <= 2; n++) {
        SCOPED_TRACE(n);
        planta_uni_t *pl = lee_grupo_nueva(n);
        ASSERT_NE(pl, nullptr);
        ASSERT_EQ(l_longitud(pl_vigas(pl)), 12);
        for (nodo_lista_t *nd = l_primero(pl_vigas(pl)); nd != NULL; nd = l_siguiente(nd, pl_vigas(pl))) {
            const viga_t *vi = (const viga_t *)l_dato(nd);
            EXPECT_NEAR(vi_ancho(vi), 0.40, 1e-9);
            b = vi_ancho(vi);
        }
        ASSERT_EQ(l_longitud(pl_panyos(pl)), 4);
        for (nodo_lista_t *nd = l_primero(pl_panyos(pl)); nd != NULL; nd = l_siguiente(nd, pl_panyos(pl))) {
            const panyo_t *pa = (const panyo_t *)l_dato(nd);
            EXPECT_EQ(pa_tipo_panyo(pa), PANYO_UNIDIR);
            EXPECT_STREQ(pa->nombre_forjado, "T25");
            EXPECT_NEAR(std::fabs(std::cos(pa_angulo(pa))), 0.0, 1e-6);   // along y
            h = pa_canto(NULL, pa), entre = pa_entre(pa);
        }
        pl_borra(pl);
        obra_libera(&vdefObra);
    }
    ASSERT_NEAR(h, 0.25, 1e-9);
    ASSERT_GT(entre, 0.0);

    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(NUEVA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    EXPECT_TRUE(vdefObra.calculada);
    ASSERT_TRUE(vdefObra.con_resultados);
    ASSERT_EQ(vdefObra.numPilares, 9);
    ASSERT_EQ(vdefObra.numPlantas, 3);
    ASSERT_EQ(vdefObra.numGrupos, 2);
    for (uint16_t k = 0; k < 2; k++) {
        EXPECT_DOUBLE_EQ(vdefObra.grupo[k].sobrecargaUso, 0.2);
        EXPECT_DOUBLE_EQ(vdefObra.grupo[k].cargasMuertas, 0.15);
    }
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        EXPECT_NEAR(descpiez_hdim_x(vdefObra.pilar[i].planta[0].pieza), 0.30, 1e-9);
        EXPECT_NEAR(descpiez_hdim_y(vdefObra.pilar[i].planta[0].pieza), 0.30, 1e-9);
    }

    // By hand, a floor: four bays 4.60 m square between the beams' faces;
    // T25's own weight 0.30 t/m2 and the group's loads over them; the drawn
    // 0.1 t/m2 reaches the joists by their spacing, floor(4.60 / s) joists
    // of a bay each taking a strip s wide; twelve beams 0.40 x 0.25 of
    // 2.5 t/m3 between the columns' faces (4.70 m); the columns 0.30 x 0.30
    // over 3 x 3 m.
    const double luz_libre = 5.0 - b, area = 4 * luz_libre * luz_libre;
    const double vigas = 12 * b * h * 2.5 * (5.0 - 0.30), pilares = 9 * 0.30 * 0.30 * 2.5 * 9.0;
    const double viguetas = std::floor(luz_libre / entre + 1e-9), dibujada = 4 * 0.1 * viguetas * entre * luz_libre;
    char *ruta = opath_ruta_fichero(NUEVA, "TMP", "MODELO.LST", FALSO);
    ASSERT_NE(ruta, nullptr);
    const std::string listado = fichero(ruta);
    cad_libera(ruta);
    for (unsigned n = 1; n <= 3; n++) {
        SCOPED_TRACE(n);
        char t[160];
        snprintf(t, sizeof t, "PLANTA %u (grupo %u): superficie ", n, n < 3 ? 1u : 2u);
        const size_t i = listado.find(t);
        ASSERT_NE(i, std::string::npos) << t << listado;
        double a = 0;
        char resto[96] = "";
        ASSERT_EQ(sscanf(listado.c_str() + i + strlen(t), "%lf m2, %95[^\r\n]", &a, resto), 2);
        EXPECT_NEAR(a, area, 1e-3 * area);
        EXPECT_STREQ(resto, "cargas muertas 0.1500 t/m2, sobrecarga de uso 0.2000 t/m2");
    }
    for (unsigned k = 1; k <= 2; k++) {
        SCOPED_TRACE(k);
        char t[32];
        snprintf(t, sizeof t, "TOTAL HIPOTESIS %u: ", k);
        const size_t i = listado.find(t);
        ASSERT_NE(i, std::string::npos) << listado;
        double grupo = 0, peso = 0, dibujadas = 0, total = 0;
        ASSERT_EQ(sscanf(listado.c_str() + i + strlen(t), "grupo %lf t, peso propio %lf t, dibujadas %lf t, suma %lf t", &grupo, &peso,
                         &dibujadas, &total),
                  4)
            << listado.substr(i, 200);
        const double g_mano = 3 * (k == 1 ? 0.15 : 0.20) * area;
        const double p_mano = k == 1 ? 3 * (0.30 * area + vigas) + pilares : 0.0;
        const double d_mano = k == 1 ? 3 * dibujada : 0.0;
        EXPECT_NEAR(grupo, g_mano, 1e-3 * g_mano);
        EXPECT_NEAR(peso, p_mano, 1e-3 * std::max(p_mano, 1.0));
        EXPECT_NEAR(dibujadas, d_mano, 1e-3 * std::max(d_mano, 1.0));
        EXPECT_NEAR(total, g_mano + p_mano + d_mano, 1e-3 * total);
    }

    // The interior beam by hand, in EHE-08's persistent combination 1.35 G
    // + 1.5 Q.  Each joist runs over two 5 m spans between the beam axes,
    // loaded between the beams' faces (0.20 .. 4.80 m); the interior support
    // takes R = W + 2 Mb / Lj a metre of floor, Mb = 1.5 F the propped
    // cantilever's moment over it and F the fixed-end moment of the load
    // (F = w / L^2 * integral of x (L - x)^2 over the loaded length).
    auto empotramiento = [](double w, double L, double a) {
        auto I = [L](double x) { return L * L * x * x / 2 - 2 * L * x * x * x / 3 + x * x * x * x / 4; };
        return w / (L * L) * (I(L - a) - I(a));
    };
    const double Lj = 5.0, a_j = b / 2;
    const double w_forjado = 1.35 * (0.30 + 0.15 + 0.1 * viguetas * entre / luz_libre) + 1.5 * 0.20;   // t/m2
    const double R = w_forjado * (Lj - 2 * a_j) + 2 * 1.5 * empotramiento(w_forjado, Lj, a_j) / Lj;      // t/m
    // The beam: two 5 m spans over three columns, the joists' R between the
    // y beams' faces and its own weight between the columns' faces.  By
    // symmetry the middle column does not turn; an end column turns by
    // theta = Fb / (kb + Kc), kb = 4 EI / L of the beam and Kc the sum of
    // 4 EI / h of the columns above and below (their far ends held, h =
    // 3 m).  The beams and the columns are of the job's one concrete: its
    // E cancels, the sections' inertias stay.  Then Ma = Kc theta, Mb = Fb
    // + kb theta / 2 at the axes; the end shears by the span's statics; at
    // the faces, 0.15 m from the axes, M less V c and V less the own weight
    // over c.
    const double L = 5.0, cara = 0.15, peso_viga = 1.35 * b * h * 2.5;
    const double Ib = b * h * h * h / 12, Ic = 0.30 * 0.30 * 0.30 * 0.30 / 12, alto = 3.0;
    const double kb = 4 * Ib / L, Kc = 2 * 4 * Ic / alto;
    const double Fb = empotramiento(R, L, a_j) + empotramiento(peso_viga, L, cara);
    const double carga = R * (L - 2 * a_j) + peso_viga * (L - 2 * cara);
    const double giro = Fb / (kb + Kc), Ma = Kc * giro, Mb = Fb + kb * giro / 2;
    const double Va = carga / 2 - (Mb - Ma) / L, Vb = carga / 2 + (Mb - Ma) / L;
    const double Mb_cara = Mb - Vb * cara + peso_viga * cara * cara / 2;
    const double Vb_cara = Vb - peso_viga * cara, Va_cara = Va - peso_viga * cara;
    // the figures a hand bounds it with: the ends held (Fb) and the end
    // columns pinned (1.5 Fb), each taken to the face
    const double Mb_fijo = Fb - (carga / 2) * cara, Mb_articulado = 1.5 * Fb - (carga / 2 + 1.5 * Fb / L) * cara;

    // the group of two floors' six beam lines, the interior one along x
    // the one whose spans carry the most
    ASSERT_EQ(laj_abre(), 1);
    std::vector<std::vector<VanoEnvolvente>> lineas;
    int32_t pos = 2;
    for (int f = 0; f < 6; f++) {
        int16_t n = 0;
        ASSERT_EQ(laj_lee_portico(&n, pos), 1) << f;
        ASSERT_EQ(n, 2) << f;
        std::vector<VanoEnvolvente> v;
        for (int t = 0; t < n; t++) {
            tramo_laj_t tr{};
            ASSERT_EQ(laj_lee_tramo(&tr), 1);
            v.push_back({tr.long_cm / 100.0, -tr.m_neg_org.valor / 1e5, -tr.m_neg_ext.valor / 1e5, std::fabs(tr.v_org.valor) / 1e3,
                         std::fabs(tr.v_ext.valor) / 1e3});
        }
        lineas.push_back(v);
        pos += 6 + n * LAJ_BYTES_REGISTRO;
    }
    laj_cierra();
    obra_libera(&vdefObra);
    auto carga_linea = [](const std::vector<VanoEnvolvente> &v) {
        double s = 0;
        for (const VanoEnvolvente &x : v) s += x.v_izq + x.v_der;
        return s;
    };
    const auto interior = std::max_element(lineas.begin(), lineas.end(), [&](const auto &x, const auto &y) {
        return carga_linea(x) < carga_linea(y);
    });
    const std::vector<VanoEnvolvente> &vi = *interior;
    // its spans and the hogging moment over the middle column: within 5 %
    // of the hand figure on elastic column ends, between the two bounds
    EXPECT_NEAR(vi[0].luz, L - 0.30, 1e-6);
    EXPECT_NEAR(vi[1].luz, L - 0.30, 1e-6);
    for (double m : {vi[0].m_der, vi[1].m_izq}) {
        EXPECT_NEAR(m, Mb_cara, 0.05 * Mb_cara) << "hand " << Mb_cara << " (Mb " << Mb << ", Ma " << Ma << ")";
        EXPECT_GT(m, Mb_fijo);
        EXPECT_LT(m, Mb_articulado);
    }
    // the end columns hold the beam's ends: a hogging moment there too,
    // smaller than over the middle column
    for (double m : {vi[0].m_izq, vi[1].m_der}) {
        EXPECT_GT(m, 0.5 * Ma);
        EXPECT_LT(m, vi[0].m_der);
    }
    // The shears: the flat beam (EI about a quarter of a joist strip's over
    // the same span) sags under the joists and hands part of their load to
    // the edge beams, which a hand figure on rigid supports cannot follow
    // to 5 % (the model's interior end shear is some 10 % below Vb).  A
    // hand bounds it: the beam line's end shears lie between the joists'
    // interior reaction on rigid supports (R) and on simple spans (W); and
    // the three beam lines along x together carry the whole joist load and
    // their own weight.
    const double carga_simple = w_forjado * (Lj - 2 * a_j) * (L - 2 * a_j) + peso_viga * (L - 2 * cara);
    for (const VanoEnvolvente &x : vi) {
        EXPECT_LT(x.v_izq + x.v_der, Va_cara + Vb_cara);
        EXPECT_GT(x.v_izq + x.v_der, carga_simple);
    }
    EXPECT_GT(vi[0].v_der, vi[0].v_izq);
    EXPECT_GT(vi[1].v_izq, vi[1].v_der);
    std::vector<double> cargas;
    for (const auto &x : lineas) cargas.push_back(carga_linea(x));
    std::sort(cargas.begin(), cargas.end());
    const double lineas_x = cargas[3] + cargas[4] + cargas[5];
    const double mano_x = w_forjado * 2 * (Lj - 2 * a_j) * 2 * (L - 2 * a_j) + 3 * 2 * peso_viga * (L - 2 * cara);
    EXPECT_NEAR(lineas_x, mano_x, 0.05 * mano_x);
    // the lines along y (parallel to the joists) carry little but themselves
    EXPECT_LT(cargas[2], 0.2 * cargas[3]);
}

// The results rows on the building calculated from TRABEX, reached as a
// user reaches them, with no internal error: "Dimensionar" on a column,
// "Modif. arm." and "Errores" on the interior beam, the beams' measurement,
// the beam listing, the column listing of the column-entry mode; the job
// saved.  Back from the calculation the beam errors list the flat beams
// that cannot carry.  The job TRABEX leaves keeps its results: a later
// start lists the same beams and columns.
TEST_P(EdificioCalculado, LasFilasDeResultadosMuestranLaObraCalculada)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(entra_y_calcula(GetParam()));

    auto listados = [](GuionSesion &g) {
        // the beam listing: every group, to a file, "Listar"
        g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 2);
        g.clic_item(238, 1).clic_item(238, 13).clic_aceptar(238);
        g.clic_aceptar(-1);
    };
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 15.0, 30.0).zona(0, 16);
    g.registro(en_menu(1)).menu(20, 51).clic_en_planta(0.0, 0.0).clic_cancelar(4173);   // P1's reinforcement
    g.registro(en_menu(1)).menu(7, 1517).clic_en_planta(2.5, 5.0);                      // the interior beam
    g.clic_item(DLGP_DIALOGO, DLGP_PRIMER_OBJETO + obj_BARRAS);
    g.tecla_item(DLGP_DIALOGO, DLGP_PRIMER_OBJETO + obj_BARRAS, PLAT_VK_ESCAPE);
    g.registro(en_menu(1)).menu(10, 40).clic_en_planta(2.5, 5.0).clic_cancelar(211);   // its errors
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 3).clic_aceptar(-1);   // the beams' measurement
    listados(g);
    g.registro(en_menu(1)).menu(3, 34);   // "Guardar"
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 9);   // the column listing
    g.clic_aceptar(FRT_DLG_CAPITULOS).clic_aceptar(-1).clic_aceptar(-1);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion s = por_lanzador(g, GetParam());
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(s.ficheros[ERRORES], "") << s.ficheros[MENSAJES];
    const std::string &m = s.ficheros[MENSAJES];
    EXPECT_EQ(m.find("no avanza"), std::string::npos) << m;
    EXPECT_EQ(m.find("OPCVIGAS"), std::string::npos) << m;
    EXPECT_EQ(m.find("no tiene resultados de vigas"), std::string::npos) << m;
    // back from the calculation the beam errors name the flat beams that
    // cannot carry a 5 m joist bay: short of top steel at their ends, the
    // interior line's webs crushed
    const size_t e1 = m.find("Errores de armado del grupo 1:");
    ASSERT_NE(e1, std::string::npos) << m;
    const std::string g1 = m.substr(e1, m.find("Errores de armado del grupo 2:", e1) - e1);
    for (const char *t : {"Alineacion 1:", "Alineacion 2:", "Alineacion 3:", "Viga 1: Armadura superior insuficiente en el extremo izquierdo",
                          "Viga 2: Armadura superior insuficiente en el extremo derecho", "Compresion excesiva en el alma"})
        EXPECT_NE(g1.find(t), std::string::npos) << t << "\n" << g1;
    // the beams' measurement: bars and stirrups
    const std::string mvg = fichero("\\SESIONES\\DATOS\\NUEVA.mvg");
    const size_t t = mvg.find("Total obra");
    ASSERT_NE(t, std::string::npos) << mvg;
    double neg = 0, pos = 0, montaje = 0, piel = 0, estribos = 0, total = 0;
    ASSERT_EQ(sscanf(mvg.c_str() + t + strlen("Total obra"), "%lf %lf %lf %lf %lf %lf", &neg, &pos, &montaje, &piel, &estribos, &total), 6)
        << mvg.substr(t, 120);
    EXPECT_GT(neg, 0.0);
    EXPECT_GT(pos, 0.0);
    EXPECT_GT(estribos, 0.0) << mvg;
    EXPECT_NEAR(total, neg + pos + montaje + piel + estribos, 0.15);
    // the beam listing: each group's frames, each span with its clear
    // length and its section
    const std::filesystem::path lja = unidad.en("usr/VELK/BRALDEN/NUEVA.LJA");
    const std::string listado = UnidadPrueba::lee(lja);
    for (int k = 1; k <= 6; k++) {
        char cab[48];
        snprintf(cab, sizeof cab, "PORTICO %d  (grupo 1)", k);
        EXPECT_NE(listado.find(cab), std::string::npos) << cab;
    }
    int vanos = 0;
    for (size_t i = 0; (i = listado.find("Luz   4.70 m   Rectangular             40x25 cm", i)) != std::string::npos; i++) vanos++;
    EXPECT_GE(vanos, 12) << listado;

    // The job as TRABEX left it, reopened: calculated, its columns designed
    // with bars, and a later start lists the same beams.
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(NUEVA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    EXPECT_TRUE(vdefObra.calculada);
    EXPECT_TRUE(vdefObra.con_resultados);
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t *p = &vdefObra.pilar[i];
        SCOPED_TRACE(p->ref);
        for (uint16_t k = 0; k < obtramo_num_tramos(p); k++) {
            const tramo_result_t *x = obtramo_resultado(p, k);
            ASSERT_NE(x, nullptr) << k;
            EXPECT_GE(x->rr.esq.numBarras, 4);
        }
    }
    obra_libera(&vdefObra);
    std::filesystem::remove(lja);
    GuionSesion otra;
    listados(otra);
    otra.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion o = por_lanzador(otra, GetParam());
    EXPECT_EQ(o.ficheros[ERRORES], "") << o.ficheros[MENSAJES];
    EXPECT_EQ(o.ficheros[MENSAJES].find("no avanza"), std::string::npos) << o.ficheros[MENSAJES];
    EXPECT_EQ(UnidadPrueba::lee(lja), listado);
}

// The column listing the job's listing file holds: its job data and
// reinforcement chapters as they come marked, and every span of every
// column with the corner bars the calculated job file holds for it.
void listado_de_pilares_es_el_de_la_obra(const std::string &l)
{
    const size_t obra = l.find("1. Datos de obra"), armado = l.find("2. Armado de pilares");
    ASSERT_NE(obra, std::string::npos) << l;
    ASSERT_NE(armado, std::string::npos) << l;
    EXPECT_LT(obra, armado);
    EXPECT_EQ(l.find("3. "), std::string::npos);

    // The reinforcement table's cells, (row, column) -> text, as the
    // listing writes them: a cell is "T" or "N", its alignment, row,
    // column, line and text, one a line.  Row 1 is the head; a column's
    // reference is in the first of its rows, one row a span.
    std::vector<std::string> ls;
    for (size_t a = armado, b; a < l.size(); a = b + 1) {
        b = l.find('\n', a);
        if (b == std::string::npos) b = l.size();
        std::string x = l.substr(a, b - a);
        while (!x.empty() && (x.back() == '\r' || x.back() == '\t')) x.pop_back();
        ls.push_back(x);
    }
    auto numero = [](const std::string &t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; };
    std::map<std::pair<int, int>, std::string> celda;
    for (size_t i = 0; i + 5 < ls.size(); i++)
        if ((ls[i] == "T" || ls[i] == "N") && numero(ls[i + 2]) && numero(ls[i + 3]) && ls[i + 4] == "0")
            celda.emplace(std::pair{std::stoi(ls[i + 2]), std::stoi(ls[i + 3])}, ls[i + 5]);
    auto en = [&celda](int fila, int col) {
        const auto c = celda.find({fila, col});
        return c == celda.end() ? std::string() : c->second;
    };
    ASSERT_EQ(en(1, 1), "Planta") << l;
    ASSERT_EQ(en(1, 4), "Armado") << l;
    // (reference, floor) -> the bars listed for the span ending at it
    std::map<std::pair<std::string, int>, std::string> listado;
    std::string ref;
    int filas = 0;
    for (const auto &[rc, texto] : celda) {   // in row order
        if (rc.first < 2) continue;
        if (rc.second == 0) ref = texto;
        if (rc.second != 1) continue;
        ASSERT_TRUE(numero(texto)) << rc.first << " " << texto;
        listado[{ref, std::stoi(texto)}] = en(rc.first, 4);
        filas++;
    }

    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(NUEVA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    ASSERT_TRUE(vdefObra.calculada);
    ASSERT_EQ(vdefObra.numPilares, 9);
    // every span of every column once, with the corner bars the job file
    // holds for it: number and diameter, "420" for four bars of 20
    int tramos = 0;
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t *pi = &vdefObra.pilar[i];
        SCOPED_TRACE(pi->ref);
        for (uint16_t k = 0; k < obtramo_num_tramos(pi); k++, tramos++) {
            int planta = 0;
            uint16_t t = 0;
            obtramo_planta_y_tramo(pi, k, &planta, &t);
            ASSERT_GE(planta, 0) << k;
            const tramo_result_t *x = obtramo_resultado(pi, k);
            ASSERT_NE(x, nullptr) << k;
            ASSERT_GE(x->rr.esq.numBarras, 4) << k;
            const std::string barras =
                std::to_string(x->rr.esq.numBarras) + dgtcomun_nombre_diametro(&vdefObra.datosRes, 0, x->rr.esq.indDiam, USHRT_MAX);
            const auto f = listado.find({pi->ref, planta + 1});
            ASSERT_NE(f, listado.end()) << k << " planta " << planta + 1 << "\n" << l;
            EXPECT_EQ(f->second, barras) << k;
        }
    }
    EXPECT_EQ(tramos, 27);
    EXPECT_EQ(filas, tramos);
    obra_libera(&vdefObra);
}

// The column listing of the column-entry mode on the building calculated
// from TRABEX.  Its listings row is one of the mode's test rows, shown with
// MENUPRUEBA set: the mode from the floor mode's "Pilares", the listings
// row, "Listado de pilares", its chapter dialog accepted as it comes (the
// job data and the reinforcement marked), the listing's box and the
// listings box closed, "Terminar".  The job's listing then holds both
// chapters, and every column with the bars of each of its spans as the job
// file holds them after the calculation.
TEST_P(EdificioCalculado, ElListadoDePilaresMuestraLosPilaresDimensionados)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(entra_y_calcula(GetParam()));

    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(21, 741).clic_item(-1, 0);
    g.clic_aceptar(FRT_DLG_CAPITULOS).clic_aceptar(-1).clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion s = por_lanzador(g, GetParam(), true);
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(s.ficheros[ERRORES], "") << s.ficheros[MENSAJES];
    EXPECT_EQ(s.ficheros[MENSAJES].find("no avanza"), std::string::npos) << s.ficheros[MENSAJES];

    listado_de_pilares_es_el_de_la_obra(fichero("\\SESIONES\\DATOS\\NUEVA.LST"));
}

// The designed columns as a user reaches them, without the test rows: in
// the floor mode "Dimensionar" on P1 shows its spans' reinforcement and
// "Aceptar" takes what it shows, the job saved; then the floor mode's
// "Listados" box, its column listing row (the tenth on this job), the
// chapter dialog accepted as it comes, the listing's box closed and the
// listings box, shown again, left.  P1's bars after it are those the
// calculation wrote in the job file (the dialog showed the job's own, not
// a default or another column's), and the listing lists every column's.
TEST_P(EdificioCalculado, LosPilaresDimensionadosSeVenSinFilasDePrueba)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(entra_y_calcula(GetParam()));

    // P1 at (0, 0), span by span: its corner, x and y face bars and ties
    auto armado_p1 = [] {
        std::vector<std::vector<int>> a;
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(NUEVA);
        if (obra_lee(&vdefObra, NULL) && vdefObra.calculada && vdefObra.numPilares > 0) {
            const pilar_t *p = &vdefObra.pilar[0];
            for (uint16_t k = 0; k < obtramo_num_tramos(p); k++)
                if (const tramo_result_t *x = obtramo_resultado(p, k))
                    a.push_back({x->rr.esq.numBarras, x->rr.esq.indDiam, x->rr.caraX.numBarras, x->rr.caraX.indDiam,
                                 x->rr.caraY.numBarras, x->rr.caraY.indDiam});
        }
        obra_libera(&vdefObra);
        return a;
    };
    const std::vector<std::vector<int>> calculado = armado_p1();
    ASSERT_EQ(calculado.size(), 3u);
    for (const auto &t : calculado) EXPECT_GE(t[0], 4);

    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 15.0, 30.0).zona(0, 16);
    g.registro(en_menu(1)).menu(20, 51).clic_en_planta(0.0, 0.0).clic_aceptar(4173);
    g.registro(en_menu(1)).menu(3, 34);   // "Guardar"
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 9);   // the column listing
    g.clic_aceptar(FRT_DLG_CAPITULOS).clic_aceptar(-1).clic_aceptar(-1);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion s = por_lanzador(g, GetParam());
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(s.ficheros[ERRORES], "") << s.ficheros[MENSAJES];
    EXPECT_EQ(s.ficheros[MENSAJES].find("no avanza"), std::string::npos) << s.ficheros[MENSAJES];
    // the dialog was P1's
    EXPECT_NE(s.ficheros[MENSAJES].find("El pilar P1 es el modelo de su tipo"), std::string::npos) << s.ficheros[MENSAJES];

    EXPECT_EQ(armado_p1(), calculado);
    listado_de_pilares_es_el_de_la_obra(fichero("\\SESIONES\\DATOS\\NUEVA.LST"));
}

INSTANTIATE_TEST_SUITE_P(Ventanas, EdificioCalculado, ::testing::Values("headless", "x11"));

}   // namespace
