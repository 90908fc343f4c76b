// The column detail sheets of floors 1 to 4 of the fixture job: one family
// a floor in the composition list (empty where no piece ends), a drawing a
// group of equal columns in its own plot file, read back: the group of the
// two equal columns named "P1=P4" with its section's 8 bars and its legend,
// the column equal but for its ties in a drawing of its own; the narrowing
// column in two details (its lower piece ends at floor 2); names held at
// once stay apart; a plot file that cannot be written is left out of the
// list.
#include "dibdpil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "datancl.h"
#include "plumytam.h"
#include "defplano_opc.h"
#include "dibcuadp.h"
#include "descperf.h"
#include "descapa.h"
#include "medfilas.h"
#include "tpllista.h"
#include "resancl.h"
#include "obramat.h"
#include "obranom.h"
#include "obtramo.h"
#include "opcdib.h"
#include "pildib.h"
#include "tablas.h"
#include "prueba_fpl.h"
#include "prueba_fuentes.h"
#include "prueba_miembro.h"
#include "prueba_obra.h"
#include "prueba_hojas_pilares.h"
#include "prueba_pilares_dibujo.h"
#include "tplcaj.h"
#include "tplopc.h"
#include "velkdir.h"
#include "velkmsg.h"

namespace {

std::vector<std::string> lineas_de(const std::string &texto)
{
    std::vector<std::string> v;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        v.push_back(l);
    }
    return v;
}

class DespiecePilares : public PruebaHojasPilares {
protected:
    DespiecePilares() : PruebaHojasPilares("DESP") {}
    // The sheets of floors 1..4 at 1:20; the list's text.
    std::string hojas(int16_t con_tabla = 0, int32_t dibujar = DESPPIL_AMBOS, int16_t con_resumen = 0)
    {
        desp_pil_t d{};
        d.con_resumen_medi = con_resumen;
        d.con_despiece_en_detalle = con_tabla;
        d.dibujar = dibujar;
        d.inicial = 1;
        d.final = 4;
        d.divEscalaH = d.divEscalaV = 20;
        cajetin_plano_t caj = {2, CAJ_NINGUNO, 0, 0, ""};
        FILE *l = std::tmpfile();
        EXPECT_NE(l, nullptr);
        EXPECT_EQ(pil_despiece_de_pilares(NULL, NULL, &o, 1, l, 2, &d, &caj, NULL, NULL, NULL, NULL, NULL, 0, 1,
                                          BATCH_COMPONER, NULL),
                  1);
        std::string t;
        std::rewind(l);
        for (int c; (c = std::fgetc(l)) != EOF;) t += (char)c;
        std::fclose(l);
        return t;
    }
    std::string fpl(const char *nombre) { return std::string("/usr/VELK/DESP.TMP/") + nombre + ".FPL"; }
};

TEST_F(DespiecePilares, UnaFamiliaPorPlantaYUnDibujoPorGrupo)
{
    const std::vector<std::string> l = lineas_de(hojas());
    // Families in order: floor 1 none, floor 2 the narrowing column's lower
    // piece, floor 3 none, floor 4 P1=P4, P2, P3's upper piece, P5.
    std::vector<std::string> rutas, titulos;
    for (size_t i = 0; i + 1 < l.size(); i++)
        if (l[i + 1].find(".FPL") != std::string::npos) titulos.push_back(l[i]), rutas.push_back(l[i + 1]);
    ASSERT_EQ(rutas.size(), 5u) << hojas();
    EXPECT_EQ(titulos[0], "P3");
    EXPECT_NE(rutas[0].find("P0102001.FPL"), std::string::npos) << rutas[0];
    EXPECT_EQ(titulos[1], "P1=P4");
    EXPECT_NE(rutas[1].find("P0104001.FPL"), std::string::npos) << rutas[1];
    EXPECT_EQ(titulos[2], "P2");
    EXPECT_EQ(titulos[3], "P3");
    EXPECT_EQ(titulos[4], "P5");   // equal to P1 but for its ties: its own drawing
    // each family's header starts with its drawing count
    int familias = 0;
    std::vector<int> cuentas;
    for (size_t i = 0; i < l.size(); i++)
        if (l[i].find(",") != std::string::npos && (l[i].rfind("0,", 0) == 0 || l[i].rfind("1,", 0) == 0 ||
                                                    l[i].rfind("4,", 0) == 0))
            cuentas.push_back(std::stoi(l[i])), familias++;
    EXPECT_EQ(cuentas, (std::vector<int>{0, 1, 0, 4}));

    // The plot file of P1=P4: one section of 8 bars, the closed tie and the
    // leg, the dimensions "40", the legend's two lines (4 corner bars of 20
    // and the 4 face bars of 16, 12.00 + 0.40 = 12.40 m) and the names.
    const prueba_fpl_t r = prueba_lee_fpl(fpl("P0104001").c_str());
    ASSERT_TRUE(r.completo);
    EXPECT_EQ(r.circulos.size(), 8u);
    const std::string d20 = obra_nombre_diametro(obra_diametros_barras_pilares(&o), 6);
    const std::string d16 = obra_nombre_diametro(obra_diametros_barras_pilares(&o), 5);
    std::vector<std::string> textos;
    for (const auto &t : r.textos) textos.push_back(t.texto);
    auto tiene = [&](const std::string &t) { return std::find(textos.begin(), textos.end(), t) != textos.end(); };
    EXPECT_TRUE(tiene("40"));
    EXPECT_TRUE(tiene("4" + d20 + "L=1240"));
    EXPECT_TRUE(tiene("4" + d16 + "L=1240"));
    EXPECT_TRUE(tiene("P1=P4"));
    // its ties under the names: 61 closed ties of 154 cm and 61 legs of 51
    // (the fixture's no head or foot zones, 0.20 over 11.70 + the 0.30 slab),
    // numbered as the list holds them
    const std::string d8 = obra_nombre_diametro(obra_diametros_estr_pilares(&o), 1);
    opcdib_t od;
    opcdib_lee(&od);
    const std::string P = od.prefijo_posicion;
    EXPECT_TRUE(tiene("61" + P + "[3]" + d8 + "L=154"));
    EXPECT_TRUE(tiene("61" + P + "[4]" + d8 + "L=51"));
    // The circular column: 8 bars, its outline and its hoop, its diameter
    // "50"; the hoop again in its stirrup block.
    const prueba_fpl_t c = prueba_lee_fpl(fpl("P0104002").c_str());
    EXPECT_EQ(c.circulos.size(), 8u + 1u + 1u + 1u);
    // P5's ties are its own: 10 mm at 0.15, the closed tie drawn over the
    // same corners (a drawing apart, the same section).
    EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/DESP.TMP/P0104004.FPL")));
}

TEST_F(DespiecePilares, TablaDePerfilesDeLaPlantaConLosPilaresDeAcero)
{
    // P5 a steel column on a 0.20 square bar over its floors: with the
    // quantity summaries asked for, floor 4's family ends with the rolled
    // profile table PMLMED04, 11.70 m x 0.04 m2 x 7.85 t/m3 = 3674 kg.
    pilar_t *p = &o.pilar[f.p5];
    for (uint16_t k = 0; k < p->numPlantas; k++) {
        descpiez_libera(p->planta[k].pieza, NULL);
        p->planta[k].pieza = prueba_pieza_cuadrada(0.20);
    }
    for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
        tramo_result_t *r = obtramo_resultado(p, t);
        tabla_libera_disp_cercos(r->rr.disp_cercos);
        r->rr.disp_cercos = NULL;
        r->tipoPil = DESCPIEZ_METALICA;
    }
    const std::vector<std::string> sin = lineas_de(hojas());
    EXPECT_EQ(std::count_if(sin.begin(), sin.end(), [](const std::string &x) { return x.find("MED") != std::string::npos; }),
              0);
    const std::vector<std::string> l = lineas_de(hojas(0, DESPPIL_AMBOS, 1));
    std::vector<std::string> rutas;
    for (const std::string &x : l)
        if (x.find(".FPL") != std::string::npos) rutas.push_back(x);
    ASSERT_FALSE(rutas.empty());
    EXPECT_NE(rutas.back().find("PMLMED04.FPL"), std::string::npos) << rutas.back();
    for (const std::string &r : rutas) EXPECT_EQ(r.find("PMCMED"), std::string::npos) << r;
    const prueba_fpl_t t = prueba_lee_fpl(fpl("PMLMED04").c_str());
    ASSERT_TRUE(t.completo);
    std::vector<std::string> textos;
    for (const auto &x : t.textos) textos.push_back(x.texto);
    EXPECT_NE(std::find(textos.begin(), textos.end(), "11.70"), textos.end());
    EXPECT_NE(std::find(textos.begin(), textos.end(), "3674"), textos.end());
    EXPECT_EQ(std::find(textos.begin(), textos.end(), "Total:"), textos.end());   // one profile
}

TEST_F(DespiecePilares, TablaDeBarrasEnElDetalle)
{
    hojas(1);
    // P1=P4, one piece of 12.00 m + the 0.40 lap: 4 corner bars of 20 and 4
    // face bars of 16 of 1240 cm, 4960 cm a column, 9920 for both; 61 closed
    // ties of 154 cm (9394, 18788) and 61 legs of 51 cm (3111, 6222); the
    // labels and the legend by position number.
    const prueba_fpl_t r = prueba_lee_fpl(fpl("P0104001").c_str());
    ASSERT_TRUE(r.completo);
    std::vector<std::string> t;
    for (const auto &x : r.textos) t.push_back(x.texto);
    auto cuenta = [&](const std::string &v) { return std::count(t.begin(), t.end(), v); };
    EXPECT_EQ(cuenta("x 2"), 1);
    EXPECT_EQ(cuenta("1240"), 2);
    EXPECT_EQ(cuenta("4960"), 2);
    EXPECT_EQ(cuenta("9920"), 2);
    EXPECT_EQ(cuenta("154"), 1);
    EXPECT_EQ(cuenta("9394"), 1);
    EXPECT_EQ(cuenta("18788"), 1);
    EXPECT_EQ(cuenta("6222"), 1);
    EXPECT_EQ(cuenta("[1]"), 1);   // the table's first row; the labels say it with the user's prefix
    opcdib_t od;
    opcdib_lee(&od);
    const std::string d20 = obra_nombre_diametro(obra_diametros_barras_pilares(&o), 6);
    // the section's legend and the bar's label in the elevation
    EXPECT_EQ(cuenta("4" + std::string(od.prefijo_posicion) + "[1]" + d20 + "L=1240"), 2);
}

TEST_F(DespiecePilares, DisposicionCompletadaSeDiceEnElDetalle)
{
    // P5 without its stored tie arrangement: its detail draws the design
    // rule's ties and says so under it, naming the column and the floor; the
    // job keeps no arrangement.
    pilar_t *p = &o.pilar[f.p5];
    for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
        tramo_result_t *r = obtramo_resultado(p, t);
        tabla_libera_disp_cercos(r->rr.disp_cercos);
        r->rr.disp_cercos = NULL;
    }
    hojas();
    const prueba_fpl_t r = prueba_lee_fpl(fpl("P0104004").c_str());
    ASSERT_TRUE(r.completo);
    char *planta = obra_nombre_planta(&o, 4);
    bool dicho = false;
    for (const auto &t : r.textos)
        dicho = dicho || (t.texto.find("P5") != std::string::npos && t.texto.find(planta) != std::string::npos &&
                          t.texto.find("cercos") != std::string::npos);
    EXPECT_TRUE(dicho);
    cad_libera(planta);
    for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) EXPECT_EQ(obtramo_resultado(p, t)->rr.disp_cercos, nullptr);
    // and P1=P4's, whose arrangement is stored, says nothing of it
    const prueba_fpl_t q = prueba_lee_fpl(fpl("P0104001").c_str());
    for (const auto &t : q.textos) EXPECT_EQ(t.texto.find("cercos"), std::string::npos) << t.texto;
}

TEST_F(DespiecePilares, ZonasDeEstribosBajoCadaPieza)
{
    // Head and foot zones of 0.50 at 0.125 in the job's column options, ties
    // also in the slab: P1's piece from 0 to 12.00 crosses four floors, each
    // a run of its own under its 0.30 slab, 2.70 + 0.30 = 3.00 of ties: foot
    // 0.50 -> 4 ties; head 0.50 + 0.30 = 0.80 -> 7 ties over 0.875; the rest
    // 3.00 - 0.50 - 0.875 = 1.625 at 0.20 -> 9 - 1 = 8 ties.  The top tie of
    // the three lower runs is the next run's first (counted once): heads
    // 6 + 6 + 6 + 7 = 25 over 4 x 0.875 = 3.50, rests 4 x 8 = 32 over 6.50,
    // feet 4 x 4 = 16 over 2.00; 73 ties.
    opcPil_t *op = o.datosRes.opcPil;
    ASSERT_NE(op, nullptr);
    ASSERT_TRUE(op->estribos_en_forjado);
    op->refuerzo_estribos_cabeza = op->refuerzo_estribos_pie = CIERTO;
    op->longitud_refuerzo_cabeza = op->longitud_refuerzo_pie = 0.50;
    op->separacion_refuerzo_cabeza = op->separacion_refuerzo_pie = 0.125;
    hojas();
    const prueba_fpl_t r = prueba_lee_fpl(fpl("P0104001").c_str());
    ASSERT_TRUE(r.completo);
    const std::string d8 = obra_nombre_diametro(obra_diametros_estr_pilares(&o), 1);
    std::vector<std::string> t;
    for (const auto &x : r.textos) t.push_back(x.texto);
    const std::vector<std::string> esperadas = {"25" + d8 + "c/12.5L=350", "32" + d8 + "c/20L=650",
                                                "16" + d8 + "c/12.5L=200"};
    size_t i = 0;
    for (; i < t.size() && t[i] != esperadas[0]; i++) {
    }
    ASSERT_LT(i + 2, t.size()) << "no head zone line";
    EXPECT_EQ(t[i + 1], esperadas[1]);
    EXPECT_EQ(t[i + 2], esperadas[2]);
    // and the tie legend counts the same 25 + 32 + 16 = 73 positions
    opcdib_t od;
    opcdib_lee(&od);
    EXPECT_NE(std::find(t.begin(), t.end(), "73" + std::string(od.prefijo_posicion) + "[3]" + d8 + "L=154"), t.end());
    // no foot wider than the rest: the block's legend carries no note
    char *nota = msg_expande_entorno("#1081#");
    const std::string aviso = nota != NULL ? nota : "";
    msg_libera(nota);
    ASSERT_FALSE(aviso.empty());
    EXPECT_EQ(std::find(t.begin(), t.end(), aviso), t.end());
    // A foot spacing of 0.25 over the rest's 0.20 (a user's options): the
    // foot zones stay as stored, 0.50 at 0.25 -> 2 ties a run, 8 over 2.00;
    // the rest and the heads as before (the foot's 0.50 is a whole number of
    // spacings either way): 25 + 32 + 8 = 65 ties.
    op->separacion_refuerzo_pie = 0.25;
    hojas();
    const prueba_fpl_t p = prueba_lee_fpl(fpl("P0104001").c_str());
    ASSERT_TRUE(p.completo);
    std::vector<std::string> u;
    for (const auto &x : p.textos) u.push_back(x.texto);
    const std::vector<std::string> anchas = {esperadas[0], esperadas[1], "8" + d8 + "c/25L=200"};
    for (i = 0; i < u.size() && u[i] != anchas[0]; i++) {
    }
    ASSERT_LT(i + 2, u.size()) << "no head zone line";
    EXPECT_EQ(u[i + 1], anchas[1]);
    EXPECT_EQ(u[i + 2], anchas[2]);
    EXPECT_NE(std::find(u.begin(), u.end(), "65" + std::string(od.prefijo_posicion) + "[3]" + d8 + "L=154"), u.end());
    // the block's legend, 65 closed ties and 65 legs, then the note a line
    // under it
    const prueba_texto_fpl_t *cercos = nullptr, *ramas = nullptr, *dicho = nullptr;
    for (const auto &x : p.textos) {
        if (x.texto == "65" + d8 + "L=154") cercos = &x;
        if (x.texto == "65" + d8 + "L=51") ramas = &x;
        if (x.texto == aviso) dicho = &x;
    }
    ASSERT_NE(cercos, nullptr);
    ASSERT_NE(ramas, nullptr);
    ASSERT_NE(dicho, nullptr);
    EXPECT_NEAR(dicho->x, cercos->x, 1e-9);
    EXPECT_NEAR(dicho->y, ramas->y - 1.2 * ramas->alto, 1e-9);
    EXPECT_EQ(std::count(u.begin(), u.end(), aviso), 1);
}

TEST_F(DespiecePilares, SoloPantallasNoDibujaPilares)
{
    // a plan of walls only: the families stay (one a floor), empty
    const std::string t = hojas(0, DESPPIL_SOLO_PANTALLAS);
    EXPECT_EQ(t.find(".FPL"), std::string::npos) << t;
    EXPECT_NE(hojas(0, DESPPIL_SOLO_PILARES).find("P0104001.FPL"), std::string::npos);
}

TEST_F(DespiecePilares, NombresQueSeSostienenALaVez)
{
    char *a = dibdpil_nombre_despiece(1, 4, 0);
    char *b = dibdpil_nombre_despiece(12, 3, 41);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(a, "P0104001");
    EXPECT_STREQ(b, "P1203042");
    EXPECT_EQ(dibdpil_nombre_despiece(100, 1, 0), nullptr);   // wider than its field
    EXPECT_EQ(dibdpil_nombre_despiece(1, 1, 999), nullptr);
    // the detail's, the anchorage's and the materials' names of one group held
    // together: three names, three plot files
    char *c = dibcpu_nombre_anclaje(1, 4, 0);
    char *m = dibcpu_tabla_materiales(1, 4);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(a, "P0104001");
    EXPECT_STREQ(c, "0104001A");
    EXPECT_STREQ(m, "DPMT0104");
    EXPECT_EQ(dibcpu_nombre_anclaje(1, 100, 0), nullptr);
    EXPECT_EQ(dibcpu_tabla_materiales(-1, 4), nullptr);
    cad_libera(a);
    cad_libera(b);
    cad_libera(c);
    cad_libera(m);
}

TEST_F(DespiecePilares, NombresUnidosYPartidos)
{
    uint16_t n = 0;
    char **l = dibdpil_parte_nombres("P1=P22=P333=P4444", 8, &n);
    ASSERT_EQ(n, 3u);
    EXPECT_STREQ(l[0], "P1=P22=");
    EXPECT_STREQ(l[1], "P333=");
    EXPECT_STREQ(l[2], "P4444");
    for (uint16_t i = 0; i < n; i++) cad_libera(l[i]);
    mem_free(l);
    l = dibdpil_parte_nombres("ABCDEFGHIJ", 4, &n);   // no "=": cut at the width
    ASSERT_EQ(n, 3u);
    EXPECT_STREQ(l[0], "ABCD");
    EXPECT_STREQ(l[2], "IJ");
    for (uint16_t i = 0; i < n; i++) cad_libera(l[i]);
    mem_free(l);
}

TEST_F(DespiecePilares, FicheroQueNoSePuedeEscribirNoEntraEnLaLista)
{
    // the job's temporary folder is a file: no plot file can be made there
    std::filesystem::remove_all(unidad.en("usr/VELK/DESP.TMP"));
    UnidadPrueba::escribe(unidad.en("usr/VELK/DESP.TMP"), "no es una carpeta");
    std::string t;
    const std::vector<std::string> avisos = prueba_informes([&] { t = hojas(); });
    EXPECT_EQ(t.find(".FPL"), std::string::npos) << t;
    // said once a drawing, naming its file
    ASSERT_EQ(avisos.size(), 5u);
    EXPECT_NE(avisos[0].find("P0102001.FPL"), std::string::npos) << avisos[0];
}

// P5 a steel column on a rolled I standing on a dimensioned base
// plate 0.50 x 0.40 with four bolts at (+-0.20, +-0.15): with the plan's
// base plates at 1:10, floor 4's family gets P5's anchorage drawing
// "0104<group>A" after its detail, read back: the plate's outline from
// -0.025 to 0.025 by -0.020 to 0.020, the bolts at (+-0.020, +-0.015) and
// "P5" under it.  A plate not dimensioned, the plan's switch off, and a
// foot design without its member (said, naming P5) give no anchorage.
TEST_F(DespiecePilares, AnclajeDelPilarDeAceroSobreSuPlaca)
{
    prueba_dib_placa_t placa;
    placa.pon(&o, f.p5);
    pilar_t *p = &o.pilar[f.p5];
    auto hojas_con_placas = [&](int16_t con_placas) {
        desp_pil_t d{};
        d.dibujar = DESPPIL_AMBOS;
        d.inicial = 1;
        d.final = 4;
        d.divEscalaH = d.divEscalaV = 20;
        d.placas.con_placas_anclaje = con_placas;
        d.placas.divEscalaPlacas = 10;
        cajetin_plano_t caj = {2, CAJ_NINGUNO, 0, 0, ""};
        FILE *l = std::tmpfile();
        EXPECT_EQ(pil_despiece_de_pilares(NULL, NULL, &o, 1, l, 2, &d, &caj, NULL, NULL, NULL, NULL, NULL, 0, 1,
                                          BATCH_COMPONER, NULL),
                  1);
        std::string t;
        std::rewind(l);
        for (int c; (c = std::fgetc(l)) != EOF;) t += (char)c;
        std::fclose(l);
        std::vector<std::string> rutas;
        for (const std::string &x : lineas_de(t))
            if (x.find(".FPL") != std::string::npos) rutas.push_back(x.substr(x.find_last_of("\\/") + 1));
        return rutas;
    };
    const std::vector<std::string> r = hojas_con_placas(1);
    // P5 is the last group of floor 4: its anchorage comes right after its detail
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r.back(), r[r.size() - 2].substr(1, 7) + "A.FPL") << r.back();
    EXPECT_EQ(r.back().rfind("0104", 0), 0u) << r.back();
    const prueba_fpl_t a = prueba_lee_fpl(fpl(r.back().substr(0, r.back().size() - 4).c_str()).c_str());
    ASSERT_TRUE(a.completo);
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (size_t i = 0; i < 4 && i < a.lineas.size(); i++)   // the plate's outline comes first
        for (auto [x, y] : {std::pair{a.lineas[i][0], a.lineas[i][1]}, {a.lineas[i][2], a.lineas[i][3]}})
            xmin = std::fmin(xmin, x), xmax = std::fmax(xmax, x), ymin = std::fmin(ymin, y), ymax = std::fmax(ymax, y);
    EXPECT_NEAR(xmin, -0.025, 1e-6);
    EXPECT_NEAR(xmax, 0.025, 1e-6);
    EXPECT_NEAR(ymin, -0.020, 1e-6);
    EXPECT_NEAR(ymax, 0.020, 1e-6);
    ASSERT_EQ(a.circulos.size(), 4u);
    EXPECT_NEAR(a.circulos[0][0], 0.020, 1e-6);
    EXPECT_NEAR(a.circulos[0][1], 0.015, 1e-6);
    EXPECT_NEAR(a.circulos[2][0], -0.020, 1e-6);
    EXPECT_NEAR(a.circulos[2][1], -0.015, 1e-6);
    std::vector<std::string> t;
    for (const auto &x : a.textos) t.push_back(x.texto);
    EXPECT_NE(std::find(t.begin(), t.end(), "P5"), t.end());

    auto anclajes = [](const std::vector<std::string> &v) {
        return std::count_if(v.begin(), v.end(), [](const std::string &x) { return x.find("A.FPL") != std::string::npos; });
    };
    EXPECT_EQ(anclajes(hojas_con_placas(0)), 0);
    p->result->res_placa_anclaje = &placa.fallida;
    EXPECT_EQ(anclajes(hojas_con_placas(1)), 0);
    p->result->res_placa_anclaje = &placa.res;
    // a foot whose design holds no member (a damaged record): said, left out
    tramo_result_t *pie = &p->planta[0].result->tramo[0];
    descr_perfil_t *perfil = pie->rm.perfil;
    pie->rm.perfil = NULL;
    EXPECT_EQ(anclajes(hojas_con_placas(1)), 0);
    pie->rm.perfil = perfil;

    placa.quita();
}

// The plan's bars into the floors' quantity table: each detail's part
// carries its block of rows (one row a bar-schedule entry) instead of no
// table data.  P1=P4's block: 2 bar entries of 1240 cm (4 pieces a column,
// 8 for the two), the closed tie of 154 cm and the leg of 51 cm, 61 x 2 =
// 122 each; kg = m x 7.85 t/m3 x pi d2 / 4, the total with the 10 % waste.
TEST_F(DespiecePilares, LasBarrasDelDetalleComoFilasDeLaTabla)
{
    opcTabla_t *op = tabla_crea_opciones();
    columnas_tabla_t cols{};
    medv_columnas_iniciales(&cols, FALSO);
    medv_marca_aceros(&cols, o.acero_barras_pilares.indice);
    medv_marca_aceros(&cols, o.acero_estr_pilares.indice);
    medv_coloca_columnas(&cols, 0.02, op);
    int16_t porPlanta[4] = {0, 0, 0, 0};
    lista_tablas_t registro{};
    desp_pil_t d{};
    d.dibujar = DESPPIL_SOLO_PILARES;
    d.inicial = 4;
    d.final = 4;
    d.divEscalaH = d.divEscalaV = 20;
    d.con_despiece_en_tabla = 1;
    cajetin_plano_t caj = {2, CAJ_NINGUNO, 0, 0, ""};
    FILE *l = std::tmpfile();
    ASSERT_EQ(pil_despiece_de_pilares(NULL, NULL, &o, 1, l, 2, &d, &caj, NULL, &cols, &registro, NULL, porPlanta, 0, 1,
                                      BATCH_COMPONER, NULL),
              1);
    std::string t;
    std::rewind(l);
    for (int c; (c = std::fgetc(l)) != EOF;) t += (char)c;
    std::fclose(l);
    const std::vector<std::string> v = lineas_de(t);
    // the part of P1=P4: "1" occurrence, then its table data: 4 rows on table 0
    size_t i = 0;
    while (i < v.size() && v[i] != "P1=P4") i++;
    ASSERT_LT(i + 3, v.size()) << t;
    EXPECT_EQ(v[i + 2], "1");
    EXPECT_EQ(v[i + 3].rfind("4, 0, ", 0), 0u) << v[i + 3];
    // every detail of the floor has its block in the job's folder
    for (const char *b : {"Q0104001.FPL", "Q0104002.FPL", "Q0104003.FPL", "Q0104004.FPL"})
        EXPECT_NE(t.find(std::string("DESP.TMP\\") + b), std::string::npos) << b;
    // the block's rows: position, diameter, pieces for both columns, hook,
    // straight part, length, total (cm), weight (kg) of 7.85 pi d2 / 4 t/m3
    std::vector<std::string> r;
    for (const auto &x : prueba_lee_fpl(fpl("Q0104001").c_str()).textos) r.push_back(x.texto);
    auto kg = [](double metros, double d) { return metros * 7850.0 * M_PI * d * d / 4.0; };
    auto fila = [&](std::vector<std::string> esperada) {
        const auto p = std::search(r.begin(), r.end(), esperada.begin(), esperada.end());
        EXPECT_NE(p, r.end()) << esperada[0];
    };
    char w[4][16];
    const double pesos[4] = {kg(99.20, 0.020), kg(99.20, 0.016), kg(187.88, 0.008), kg(62.22, 0.008)};
    for (int k = 0; k < 4; k++) std::snprintf(w[k], sizeof w[k], "%.2f", pesos[k] - 0.005);   // cut to cents
    fila({"[1]", "20", "8", "43", "1197", "1240", "9920", w[0]});
    fila({"[2]", "16", "8", "43", "1197", "1240", "9920", w[1]});
    fila({"[3]", "8", "122", "154", "154", "18788", w[2]});
    fila({"[4]", "8", "122", "51", "51", "6222", w[3]});
    // the total with the columns' waste (10 %, the installation's default)
    char total[16];
    std::snprintf(total, sizeof total, "%.2f",
                  std::floor((pesos[0] + pesos[1] + pesos[2] + pesos[3]) * 1.10 * 100.0) / 100.0);
    EXPECT_NE(std::find(r.begin(), r.end(), total), r.end()) << total;
    // without the plan's table switch: no table data
    d.con_despiece_en_tabla = 0;
    l = std::tmpfile();
    pil_despiece_de_pilares(NULL, NULL, &o, 1, l, 2, &d, &caj, NULL, &cols, &registro, NULL, porPlanta, 0, 1,
                            BATCH_COMPONER, NULL);
    std::string u;
    std::rewind(l);
    for (int c; (c = std::fgetc(l)) != EOF;) u += (char)c;
    std::fclose(l);
    EXPECT_EQ(u.find("Q0104"), std::string::npos);
    medv_libera_columnas(&cols);
    tabla_libera_opciones(op);
    tpl_libera_tablas(&registro);
}

// The stirrup block right of each section: P1=P4's closed tie (its top side
// at 0.175 m from the axis, 0.00875 on paper at 1:20) is drawn in the
// section and again one piece width to the right (0.40 / 20 + 2 x 0.03 =
// 0.08), without bars (the file still holds the section's 8 bar circles);
// its leg one step (0.0004) off its place.
TEST_F(DespiecePilares, BloqueDeEstribosJuntoALaSeccion)
{
    hojas();
    const prueba_fpl_t r = prueba_lee_fpl(fpl("P0104001").c_str());
    ASSERT_TRUE(r.completo);
    EXPECT_EQ(r.circulos.size(), 8u);
    std::vector<double> centros;
    for (const auto &l : r.lineas)
        if (std::fabs(l[1] - 0.00875) < 1e-6 && std::fabs(l[3] - 0.00875) < 1e-6 && std::fabs(l[2] - l[0]) > 0.015)
            centros.push_back((l[0] + l[2]) / 2.0);
    ASSERT_EQ(centros.size(), 2u);
    std::sort(centros.begin(), centros.end());
    EXPECT_NEAR(centros[1] - centros[0], 0.08, 1e-6);
    // the block's own legend, centred under it: its 61 closed ties of 154 cm
    // and 61 legs of 51 cm of 8 by diameter (the drawing's numbers are the
    // bar table's), the first line the legend margin 0.0003 and a label
    // height under the section's lowest point (0.40 / 2 at 1:20)
    const std::string d8 = obra_nombre_diametro(obra_diametros_estr_pilares(&o), 1);
    const prueba_texto_fpl_t *cercos = nullptr, *ramas = nullptr;
    for (const auto &t : r.textos) {
        if (t.texto == "61" + d8 + "L=154") cercos = &t;
        if (t.texto == "61" + d8 + "L=51") ramas = &t;
    }
    ASSERT_NE(cercos, nullptr);
    ASSERT_NE(ramas, nullptr);
    EXPECT_NEAR(cercos->x, centros[1], 1e-6);
    EXPECT_NEAR(cercos->y, -0.01 - 0.0003 - cercos->alto, 1e-6);
    EXPECT_NEAR(ramas->y, cercos->y - 1.2 * ramas->alto, 1e-6);
    // P5 equal to P1 but for its ties: its block shows its own
    const prueba_fpl_t p5 = prueba_lee_fpl(fpl("P0104004").c_str());
    ASSERT_TRUE(p5.completo);
    int lados = 0;
    for (const auto &l : p5.lineas)
        if (std::fabs(l[1] - 0.00875) < 1e-6 && std::fabs(l[3] - 0.00875) < 1e-6 && std::fabs(l[2] - l[0]) > 0.015)
            lados++;
    EXPECT_EQ(lados, 2);
}

// The detail of P1=P4 (floor 4 of the fixture, 1:20, with its bar table)
// against its golden file: section, labels, legend, tie zones, stirrup
// block, bar table, names and tie legend, and the bar elevation, record by
// record.
TEST_F(DespiecePilares, DetalleDorado)
{
    hojas(1);
    const prueba_fpl_t r = prueba_lee_fpl(fpl("P0104001").c_str());
    ASSERT_TRUE(r.completo);
    const std::string v = prueba_dib_volcado(r);
    const std::string d = prueba_dib_dorado("detalle_pilares_P1_P4.txt");
    EXPECT_EQ(v, d);
    if (v != d) std::fprintf(stderr, "%s", v.c_str());
}

// With the plan's notes each floor with details ends with its materials
// text DPMT01<floor>: the title, the floor, its concrete, the one steel of
// bars and ties and the one scale 1:20; none without the switch.
TEST_F(DespiecePilares, TextoDeMaterialesDeLaPlanta)
{
    auto con_notas = [&](int16_t con_cuadro) {
        desp_pil_t d{};
        d.dibujar = DESPPIL_AMBOS;
        d.inicial = 1;
        d.final = 4;
        d.divEscalaH = d.divEscalaV = 20;
        cajetin_plano_t caj = {2, CAJ_NINGUNO, 0, 0, ""};
        FILE *l = std::tmpfile();
        pil_despiece_de_pilares(NULL, NULL, &o, 1, l, 2, &d, &caj, NULL, NULL, NULL, NULL, NULL, con_cuadro, 1,
                                BATCH_COMPONER, NULL);
        std::string t;
        std::rewind(l);
        for (int c; (c = std::fgetc(l)) != EOF;) t += (char)c;
        std::fclose(l);
        return t;
    };
    const std::string sin = con_notas(0);
    EXPECT_EQ(sin.find("DPMT"), std::string::npos);
    const std::string con = con_notas(1);
    // floors 2 and 4 have details, 1 and 3 none
    EXPECT_NE(con.find("DPMT0102.FPL"), std::string::npos);
    EXPECT_NE(con.find("DPMT0104.FPL"), std::string::npos);
    EXPECT_EQ(con.find("DPMT0101"), std::string::npos);
    EXPECT_EQ(con.find("DPMT0103"), std::string::npos);
    std::vector<std::string> t;
    for (const auto &x : prueba_lee_fpl(fpl("DPMT0104").c_str()).textos) t.push_back(x.texto);
    ASSERT_EQ(t.size(), 5u);
    auto texto = [](const char *c) {
        char *e = msg_expande_entorno(c);
        std::string r = e;
        msg_libera(e);
        return r;
    };
    char *p4 = obra_nombre_planta(&o, 4), *h = obra_nombre_material(&o.planta[3].horm_pilares_y_pantallas),
         *b = obra_nombre_material(&o.acero_barras_pilares);
    EXPECT_EQ(t[0], texto("#273#"));
    EXPECT_EQ(t[1], p4);
    EXPECT_EQ(t[2], texto("#274#") + ": " + h);
    EXPECT_EQ(t[3], texto("#275#") + ": " + b);
    EXPECT_EQ(t[4], texto("#280#") + ": 1:20");
    cad_libera(p4);
    cad_libera(h);
    cad_libera(b);
    // the steel lines apart when bars and ties differ, and the two scales
    const std::vector<std::string> dos = dibcpu_lineas_materiales(&o, CIERTO, FALSO, FALSO, 1.0 / 20, 1.0 / 50);
    ASSERT_EQ(dos.size(), 3u);
    EXPECT_EQ(dos[1], texto("#278#") + ": 1:20");
    EXPECT_EQ(dos[2], texto("#279#") + ": 1:50");
}

}   // namespace

namespace {

TEST_F(DespiecePilares, LaPantallaTieneSuDetalle)
{
    // A straight wall 3.00 x 0.30 of two floors (vertical bars of 16 every
    // 0.20, horizontal bars of 8 every 0.20): one drawing a floor, titled
    // with its name, where it was left out before.
    prueba_dib_pantalla(&o, "M1", 8.0, 1, 3);
    const std::string t = hojas(0, DESPPIL_SOLO_PANTALLAS);
    const std::vector<std::string> l = lineas_de(t);
    std::vector<std::string> rutas;
    for (size_t i = 0; i + 1 < l.size(); i++)
        if (l[i + 1].find(".FPL") != std::string::npos) {
            EXPECT_EQ(l[i], "M1");
            rutas.push_back(l[i + 1]);
        }
    ASSERT_EQ(rutas.size(), 2u) << t;
    // the lower floor: 32 vertical bars, the two U's of 32 x 3.46 m of 8
    // in its tie legend (one stirrup entry: labelled by its diameter), the
    // bar legend 32 of 16
    const std::string nombre = rutas[0].substr(rutas[0].find_last_of("/\\") + 1, 8);
    const prueba_fpl_t r = prueba_lee_fpl(fpl(nombre.c_str()).c_str());
    ASSERT_TRUE(r.completo) << rutas[0];
    EXPECT_EQ(r.circulos.size(), 32u);
    const std::string d8 = obra_nombre_diametro(obra_diametros_estr_pilares(&o), 1);
    const std::string d16 = obra_nombre_diametro(obra_diametros_barras_pilares(&o), 5);
    std::string todos;
    bool estribos = false, barras = false;
    for (const auto &x : r.textos) {
        todos += x.texto + " | ";
        if (x.texto == "2x16" + d8 + "L=346") estribos = true;
        if (x.texto.rfind("32" + d16, 0) == 0) barras = true;
    }
    EXPECT_TRUE(estribos) << todos;
    EXPECT_TRUE(barras) << todos;
    // with the columns too, the wall's drawings follow the columns' in their floors
    EXPECT_NE(hojas(0, DESPPIL_AMBOS).find("M1"), std::string::npos);
}

}   // namespace

namespace {

// The floor's steel table from a job of two equal columns P1 = P4 (the
// column measurement's hand job) and a wall.
class TablaAceroPlanta : public DespiecePilares {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_instala_fuentes(unidad.actual());
        capa_registra_servicios();
        obra_crea(&o, CIERTO, FALSO);
        for (int g = 0; g < 4; g++) prueba_grupo_de_plantas(&o, 1);
        prueba_pilar_en_grupos(&o, "P1", 0, 4, 0.0, 0.0);
        prueba_pilar_en_grupos(&o, "P4", 0, 4, 5.0, 0.0);
        for (uint16_t i = 0; i < 2; i++) {
            prueba_dib_zonas(&o, i);
            prueba_dib_seccion_rect(&o, i, 0.40, 0.40);
            prueba_dib_resultados_rect(&o, i, prueba_dib_armado_p1(), CIERTO);
        }
        o.con_resultados = CIERTO;
        o.nombre = cad_duplica("/usr/VELK/DESP.Q8E");
        std::filesystem::create_directories(unidad.en("usr/VELK/DESP.TMP"));
    }
    std::vector<std::string> textos(const char *nombre)
    {
        const prueba_fpl_t t = prueba_lee_fpl(fpl(nombre).c_str());
        EXPECT_TRUE(t.completo) << nombre;
        std::vector<std::string> v;
        for (const auto &x : t.textos) v.push_back(x.texto);
        return v;
    }
    static bool tiene(const std::vector<std::string> &v, const std::string &t)
    {
        return std::find(v.begin(), v.end(), t) != v.end();
    }
};

TEST_F(TablaAceroPlanta, LaTablaDeAceroDeLaPlantaCuadraAMano)
{
    // without quantity summaries, no table
    EXPECT_EQ(hojas().find("PILMED"), std::string::npos);
    // Floor 4 holds the one piece of P1 = P4 (0 to 12.00): 2 x 4 bars of 20
    // and 2 x 4 of 16 of 12.40 m, 2 x 61 closed ties of 1.54 and 2 x 61 legs
    // of 0.51 of 8 mm; kg = m x 7.85 x pi d2 / 4 x 1000 + the columns' 10 %
    // waste, to 1 kg:
    //   20: 99.2 m x 2.466 = 244.6 -> 269;  16: 99.2 m x 1.578 = 156.6 -> 172;
    //   8: 250.1 m x 0.3946 = 98.7 -> 109.
    const std::string t = hojas(0, DESPPIL_AMBOS, 1);
    EXPECT_NE(t.find("PILMED04.FPL"), std::string::npos) << t;
    EXPECT_EQ(t.find("PILMED01.FPL"), std::string::npos) << t;   // no piece ends there
    const std::vector<std::string> v = textos("PILMED04");
    EXPECT_TRUE(tiene(v, "99.2"));
    EXPECT_TRUE(tiene(v, "250.1"));
    EXPECT_TRUE(tiene(v, "269"));
    EXPECT_TRUE(tiene(v, "172"));
    EXPECT_TRUE(tiene(v, "109"));
    EXPECT_TRUE(tiene(v, "Medici\xA2n de pilares"));   // the catalog's text in the plot file's code page
    // the same figures as the column measurement's floor totals: 269 + 172 + 109
    EXPECT_TRUE(tiene(v, std::to_string(269 + 172 + 109)));
}

TEST_F(TablaAceroPlanta, UnaPlantaDePantallasSoloSeTitulaComoTal)
{
    // The wall's lower floor: 32 vertical bars of 16 and the 2 x 16 U's of
    // 3.46 m of 8: 110.7 m; walls only, titled for walls.
    prueba_dib_pantalla(&o, "M1", 8.0, 1, 3);
    const std::string t = hojas(0, DESPPIL_SOLO_PANTALLAS, 1);
    const std::vector<std::string> l = lineas_de(t);
    std::vector<std::string> tablas;
    for (const std::string &x : l)
        if (x.find("PILMED") != std::string::npos && x.find(".FPL") != std::string::npos)
            tablas.push_back(x.substr(x.find_last_of("/\\") + 1, 8));
    ASSERT_EQ(tablas.size(), 2u) << t;
    const std::vector<std::string> v = textos(tablas[0].c_str());
    EXPECT_TRUE(tiene(v, "110.7"));
    EXPECT_TRUE(tiene(v, "Medici\xA2n de pantallas"));
    EXPECT_FALSE(tiene(v, "Medici\xA2n de pilares"));
}

}   // namespace

namespace {

TEST_F(TablaAceroPlanta, ElCuadroLlevaLaTablaDeAceroDeSuRango)
{
    // The column schedule of the whole job with its quantity summaries: the
    // same hand figures as the details' floor table, once, job-wide.
    pl_cuadro_pilares_t d{};
    d.inicial = 1;
    d.final = 4;
    d.divEscala = 50;
    d.con_resumen_medi = 1;
    cajetin_plano_t caj = {2, CAJ_NINGUNO, 0, 0, ""};
    FILE *l = std::tmpfile();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(pil_cuadro_de_pilares(NULL, NULL, &o, 1, l, 2, &d, &caj, NULL, 0, BATCH_COMPONER), 1);
    std::string t;
    std::rewind(l);
    for (int c; (c = std::fgetc(l)) != EOF;) t += (char)c;
    std::fclose(l);
    size_t veces = 0;
    for (size_t p = t.find("CPMED01.FPL"); p != std::string::npos; p = t.find("CPMED01.FPL", p + 1)) veces++;
    EXPECT_EQ(veces, 1u) << t;
    EXPECT_EQ(t.find("CPLMED"), std::string::npos);   // no steel column: no profile table
    const std::vector<std::string> v = textos("CPMED01");
    for (const char *x : {"99.2", "250.1", "269", "172", "109", "550"}) EXPECT_TRUE(tiene(v, x)) << x;
    EXPECT_TRUE(tiene(v, "Medici\xA2n de pilares"));
    // without them, none
    FILE *l2 = std::tmpfile();
    d.con_resumen_medi = 0;
    ASSERT_EQ(pil_cuadro_de_pilares(NULL, NULL, &o, 1, l2, 2, &d, &caj, NULL, 0, BATCH_COMPONER), 1);
    std::string t2;
    std::rewind(l2);
    for (int c; (c = std::fgetc(l2)) != EOF;) t2 += (char)c;
    std::fclose(l2);
    EXPECT_EQ(t2.find("CPMED"), std::string::npos);
}

}   // namespace

namespace {

TEST_F(DespiecePilares, LasCapasYLosTamanyosDeLaClaseDePlano)
{
    // The detail of P1 = P4 on its kind's layers (the layer table's default
    // names) and in its kind's text sizes (DESPPIL.PLT at 1:20).
    hojas();
    const prueba_fpl_t r = prueba_lee_fpl(fpl("P0104001").c_str());
    ASSERT_TRUE(r.completo);
    auto capa = [&](double n) {
        auto i = r.capas.find((int)n);
        return i == r.capas.end() ? std::string("?") : i->second;
    };
    // the 8 bars on the longitudinal bars' layer, the outline and the ties on theirs
    int barras = 0;
    for (const auto &c : r.circulos) barras += capa(c[3]) == "Barras longitudinales" ? 1 : 0;
    EXPECT_EQ(barras, 8);
    std::set<std::string> de_lineas, de_textos;
    for (const auto &l : r.lineas) de_lineas.insert(capa(l[4]));
    for (const auto &t : r.textos) de_textos.insert(capa(t.capa));
    for (const char *n : {"Contornos de pilares", "Estribos", "Cotas de pilares"})
        EXPECT_TRUE(de_lineas.count(n)) << n;
    EXPECT_TRUE(de_textos.count("Textos de pilares"));
    EXPECT_FALSE(de_lineas.count("0") || de_textos.count("0"));
    // the names under the detail in the labels' size: field 7 of DESPPIL.PLT at 1:20
    defplano_desppil_t d{};
    defplano_lee_desppil(&d);
    double alto = 0.0;
    plumytam_altura_texto(20, d.tam_4, &alto);
    bool nombres = false;
    for (const auto &t : r.textos)
        if (t.texto == "P1=P4") {
            nombres = true;
            EXPECT_NEAR(t.alto, alto, 1e-6);
        }
    EXPECT_TRUE(nombres);
}

}   // namespace
