// The column schedule of floors 1 to 4 of the fixture job: one family of
// one grid drawing (kind 2) of 4 floor rows and 4 table columns (P1=P4,
// P2, P3, P5: whole columns, P5 apart for its ties), read back from the
// composition list and from the cells' plot files: the corners, the cell
// flags, the references, the floors' names, a column running on through a
// floor without a line between the rows, the tie zones under the floor
// where a piece ends and the same as the detail sheets count them, the
// narrowing column's pieces each ending its own floor; a range without
// columns and a cell that cannot be written give an empty family; the
// notes drawing with the switch only.
#include "dibcuadp.h"
#include "opcpil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "descapa.h"
#include "dibdpil.h"
#include "obramat.h"
#include "obranom.h"
#include "pildib.h"
#include "prueba_fpl.h"
#include "prueba_fuentes.h"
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

std::vector<std::string> textos(const prueba_fpl_t &r)
{
    std::vector<std::string> t;
    for (const auto &x : r.textos) t.push_back(x.texto);
    return t;
}

bool tiene(const std::vector<std::string> &v, const std::string &t) { return std::find(v.begin(), v.end(), t) != v.end(); }

class CuadroPilares : public PruebaHojasPilares {
protected:
    CuadroPilares() : PruebaHojasPilares("CUAD") {}
    // The schedule of floors a..b at 1:50; the list's lines.
    std::vector<std::string> cuadro(uint16_t a = 1, uint16_t b = 4, int16_t con_cuadro = 0, int16_t con_placas = 0,
                                    int16_t con_estribos = 0)
    {
        pl_cuadro_pilares_t d{};
        d.con_estribos = con_estribos;
        d.placas.con_placas_anclaje = con_placas;
        d.placas.divEscalaPlacas = 10;
        d.inicial = a;
        d.final = b;
        d.divEscala = 50;
        d.dibujar_longitud_barras = CIERTO;
        cajetin_plano_t caj = {2, CAJ_NINGUNO, 0, 0, ""};
        FILE *l = std::tmpfile();
        EXPECT_NE(l, nullptr);
        EXPECT_EQ(pil_cuadro_de_pilares(NULL, NULL, &o, 1, l, 2, &d, &caj, NULL, con_cuadro, BATCH_COMPONER), 1);
        std::string t;
        std::rewind(l);
        for (int c; (c = std::fgetc(l)) != EOF;) t += (char)c;
        std::fclose(l);
        return lineas_de(t);
    }
    std::string fpl(const char *nombre) { return std::string("/usr/VELK/CUAD.TMP/") + nombre + ".FPL"; }
    // A cell entry of the grid: its name, count of columns, flag and plot
    // file ("" for a corner).
    struct celda_t {
        std::string nombre, fichero;
        int cuenta = 0, ocupada = 0;
    };
};

TEST_F(CuadroPilares, UnaRejillaDeCuatroPlantasPorCuatroPilaresConSusEsquinas)
{
    const std::vector<std::string> l = cuadro();
    // family header: one drawing, no tables; then the grid: kind 2, its
    // name, 4 x 4, 6 heights and 6 widths
    ASSERT_GT(l.size(), 5u);
    EXPECT_EQ(l[0].rfind("1,", 0), 0u) << l[0];
    EXPECT_EQ(l[1], "0");
    const size_t i = 2;
    EXPECT_EQ(l[i], "2");
    EXPECT_EQ(l[i + 1], "Cuadro de pilares 1");
    EXPECT_EQ(l[i + 2], "4, 4");
    std::vector<double> alturas, anchuras;
    for (std::istringstream a(l[i + 3]); a.good();) {
        double x;
        char coma;
        a >> x;
        alturas.push_back(x);
        a >> coma;
    }
    for (std::istringstream a(l[i + 4]); a.good();) {
        double x;
        char coma;
        a >> x;
        anchuras.push_back(x);
        a >> coma;
    }
    ASSERT_EQ(alturas.size(), 6u);
    ASSERT_EQ(anchuras.size(), 6u);
    // every row at least 1.2 x the floor-name text height (the schedule
    // kind's size at 1:50); the edge column 0 wide
    opcpil_t op{};
    op.dib.escala = 1.0 / 50;
    opcpil_crea(&op, CIERTO, FALSO, CIERTO, 2.0);
    opcpil_cuadro(&op);
    for (double h : alturas) EXPECT_GE(h, 1.2 * op.dib.alto_rotulo * 100.0 - 1e-6);
    EXPECT_EQ(anchuras[0], 0.0);
    // a 0.40 section at 1:50 is 8 mm: each drawing column is wider
    for (int c = 1; c <= 4; c++) EXPECT_GT(anchuras[c], 0.8) << c;
    opcpil_libera_capas(&op);
    opcpil_destruye(&op);

    // the 36 cells from the top row down: corners "Esquina" with flag 1,
    // every other its count of columns, table data 0, its flag, name, file, key 0
    std::vector<celda_t> celdas;
    size_t k = i + 5;
    while (k < l.size() && celdas.size() < 36) {
        celda_t c;
        const int n = std::stoi(l[k]);
        c.nombre = l[k + 1];
        if (n == 0) {
            c.ocupada = std::stoi(l[k + 2]);
            k += 3;
        } else {
            c.cuenta = std::stoi(l[k + 2]);
            EXPECT_EQ(l[k + 3], "0");
            c.ocupada = std::stoi(l[k + 4]);
            EXPECT_EQ(l[k + 5], c.nombre);
            c.fichero = l[k + 6];
            EXPECT_EQ(l[k + 7], "0");
            k += 8;
        }
        celdas.push_back(c);
    }
    ASSERT_EQ(celdas.size(), 36u);
    EXPECT_EQ(k, l.size());
    auto celda = [&](int r, int s) -> const celda_t & { return celdas[(size_t)(r * 6 + s)]; };
    // corners: top right, bottom left, bottom right; the top left is an edge cell
    for (auto rs : {std::pair{0, 5}, std::pair{5, 0}, std::pair{5, 5}}) {
        EXPECT_EQ(celda(rs.first, rs.second).nombre, "Esquina");
        EXPECT_EQ(celda(rs.first, rs.second).ocupada, 1);
    }
    EXPECT_NE(celda(0, 0).nombre, "Esquina");
    EXPECT_EQ(celda(0, 0).ocupada, 0);
    // the references row: P1=P4 stands for two columns
    EXPECT_EQ(celda(0, 1).cuenta, 2);
    EXPECT_EQ(celda(0, 2).cuenta, 1);
    EXPECT_NE(celda(0, 1).fichero.find("C0105001.FPL"), std::string::npos) << celda(0, 1).fichero;
    EXPECT_TRUE(tiene(textos(prueba_lee_fpl(fpl("C0105001").c_str())), "P1=P4"));
    EXPECT_TRUE(tiene(textos(prueba_lee_fpl(fpl("C0105004").c_str())), "P5"));   // apart for its ties
    // every floor cell of the four drawings is occupied, the border cells not
    for (int r = 1; r <= 4; r++)
        for (int s = 0; s < 6; s++) EXPECT_EQ(celda(r, s).ocupada, s >= 1 && s <= 4 ? 1 : 0) << r << "," << s;
    // the floor-name column: floor 4 at the top row of floors, floor 1 with the foundation's name below it
    const std::vector<std::string> n1 = textos(prueba_lee_fpl(fpl("C0101005").c_str()));
    char *p1 = obra_nombre_planta(&o, 1), *cim = obra_nombre_cimentacion(&o);
    EXPECT_TRUE(tiene(n1, p1));
    EXPECT_TRUE(tiene(n1, cim));
    cad_libera(p1);
    cad_libera(cim);
}

// The lines of a cell's plot file at the cell's right edge and top edge.
struct bordes_t {
    bool derecho = false, superior = false;
};
bordes_t bordes(const prueba_fpl_t &r, double X, double Y)
{
    bordes_t b;
    for (const auto &x : r.lineas) {
        if (std::fabs(x[0] - X) < 1e-6 && std::fabs(x[2] - X) < 1e-6) b.derecho = true;
        if (std::fabs(x[1] - Y) < 1e-6 && std::fabs(x[3] - Y) < 1e-6 && std::fabs(std::fabs(x[2] - x[0]) - X) < 1e-6)
            b.superior = true;
    }
    return b;
}

TEST_F(CuadroPilares, UnPieMasSeparadoQueElRestoSeDibujaComoEstaYSeDice)
{
    // P1's piece (floors 1 to 4, a run a floor of 2.70 + 0.30 of ties) with
    // heads of 0.50 at 0.125 and feet of 0.50 at 0.25, wider than the rest's
    // 0.20: each run 0.50 / 0.25 = 2 foot ties, 8 over 2.00; heads 25 over
    // 3.50 and rests 32 over 6.50 as with any foot of a whole number of
    // spacings; 65 ties.
    opcPil_t *op = o.datosRes.opcPil;
    ASSERT_NE(op, nullptr);
    op->refuerzo_estribos_cabeza = op->refuerzo_estribos_pie = CIERTO;
    op->longitud_refuerzo_cabeza = op->longitud_refuerzo_pie = 0.50;
    op->separacion_refuerzo_cabeza = 0.125;
    op->separacion_refuerzo_pie = 0.25;
    char *nota = msg_expande_entorno("#1081#");
    const std::string aviso = nota != NULL ? nota : "";
    msg_libera(nota);
    ASSERT_FALSE(aviso.empty());
    const std::string d8 = obra_nombre_diametro(obra_diametros_estr_pilares(&o), 1);
    const std::vector<std::string> zonas = {"25" + d8 + "c/12.5L=350", "32" + d8 + "c/20L=650",
                                            "8" + d8 + "c/25L=200"};
    cuadro();
    const std::vector<std::string> celda = textos(prueba_lee_fpl(fpl("C0104001").c_str()));
    for (const std::string &z : zonas) EXPECT_TRUE(tiene(celda, z)) << z;
    EXPECT_EQ(std::count(celda.begin(), celda.end(), aviso), 1);
    // the detail of the same column: the same zones, the note once, and the
    // elevation's zones run by run: four feet of 2 ties at 0.25
    desp_pil_t d{};
    d.dibujar = DESPPIL_SOLO_PILARES;
    d.inicial = 4;
    d.final = 4;
    d.divEscalaH = d.divEscalaV = 20;
    cajetin_plano_t caj = {2, CAJ_NINGUNO, 0, 0, ""};
    FILE *l = std::tmpfile();
    pil_despiece_de_pilares(NULL, NULL, &o, 1, l, 2, &d, &caj, NULL, NULL, NULL, NULL, NULL, 0, 1, BATCH_COMPONER, NULL);
    std::fclose(l);
    const std::vector<std::string> det = textos(prueba_lee_fpl(fpl("P0104001").c_str()));
    for (const std::string &z : zonas) EXPECT_TRUE(tiene(det, z)) << z;
    EXPECT_EQ(std::count(det.begin(), det.end(), aviso), 1);
    EXPECT_EQ(std::count(det.begin(), det.end(), "c/25"), 4);
    EXPECT_EQ(std::count(det.begin(), det.end(), "2 " + d8), 4);
    // a foot at the rest's spacing is the rest: no foot zone, no note
    op->separacion_refuerzo_pie = 0.20;
    cuadro();
    const std::vector<std::string> igual = textos(prueba_lee_fpl(fpl("C0104001").c_str()));
    EXPECT_FALSE(tiene(igual, aviso));
    for (const std::string &x : igual) EXPECT_EQ(x.find("c/25"), std::string::npos) << x;
}

TEST_F(CuadroPilares, ElPilarSigueSinLineaYSusEstribosBajoLaPlantaDondeAcaba)
{
    // head and foot zones as the detail sheets' test has them: the ties of
    // P1's piece (floors 1 to 4, each under a 0.30 slab): a run a floor,
    // heads 25 at 0.125 over 3.50, rests 32 at 0.20 over 6.50, feet 16 over 2.00
    opcPil_t *op = o.datosRes.opcPil;
    ASSERT_NE(op, nullptr);
    op->refuerzo_estribos_cabeza = op->refuerzo_estribos_pie = CIERTO;
    op->longitud_refuerzo_cabeza = op->longitud_refuerzo_pie = 0.50;
    op->separacion_refuerzo_cabeza = op->separacion_refuerzo_pie = 0.125;
    cuadro();
    const std::string d8 = obra_nombre_diametro(obra_diametros_estr_pilares(&o), 1);
    const std::vector<std::string> zonas = {"25" + d8 + "c/12.5L=350", "32" + d8 + "c/20L=650",
                                            "16" + d8 + "c/12.5L=200"};
    const std::vector<std::string> t4 = textos(prueba_lee_fpl(fpl("C0104001").c_str()));
    for (const std::string &z : zonas) EXPECT_TRUE(tiene(t4, z)) << z;
    // the section's dimensions and legend in every floor the piece crosses,
    // the tie zones only where it ends
    for (const char *n : {"C0101001", "C0102001", "C0103001"}) {
        const prueba_fpl_t r = prueba_lee_fpl(fpl(n).c_str());
        ASSERT_TRUE(r.completo) << n;
        const std::vector<std::string> t = textos(r);
        EXPECT_TRUE(tiene(t, "40")) << n;
        for (const std::string &z : zonas) EXPECT_FALSE(tiene(t, z)) << n << " " << z;
    }
    // the same zones the detail sheets write for the same column
    desp_pil_t d{};
    d.dibujar = DESPPIL_SOLO_PILARES;
    d.inicial = 4;
    d.final = 4;
    d.divEscalaH = d.divEscalaV = 20;
    cajetin_plano_t caj = {2, CAJ_NINGUNO, 0, 0, ""};
    FILE *l = std::tmpfile();
    pil_despiece_de_pilares(NULL, NULL, &o, 1, l, 2, &d, &caj, NULL, NULL, NULL, NULL, NULL, 0, 1, BATCH_COMPONER, NULL);
    std::fclose(l);
    const std::vector<std::string> det = textos(prueba_lee_fpl(fpl("P0104001").c_str()));
    for (const std::string &z : zonas) EXPECT_TRUE(tiene(det, z)) << z;

    // P1 runs on through floors 1 to 3: those cells have their right edge
    // but no top line; floor 4 has both.  The narrowing P3 (third drawing)
    // ends a piece at floor 2: a top line there, none at floor 1.
    const std::vector<std::string> lista = cuadro();
    size_t i = 0;
    while (i < lista.size() && lista[i] != "2") i++;
    ASSERT_LT(i + 4, lista.size());
    std::vector<double> alturas, anchuras;
    for (auto [texto, v] : {std::pair{lista[i + 3], &alturas}, std::pair{lista[i + 4], &anchuras}}) {
        std::istringstream a(texto);
        for (double x; a >> x;) {
            v->push_back(x / 100.0);
            char coma;
            a >> coma;
        }
    }
    ASSERT_EQ(alturas.size(), 6u);
    // rows from the top: row 1 is floor 4, row 4 floor 1
    auto b = [&](const char *n, int fila, int col) {
        return bordes(prueba_lee_fpl(fpl(n).c_str()), anchuras[(size_t)col], alturas[(size_t)fila]);
    };
    EXPECT_TRUE(b("C0104001", 1, 1).derecho);
    EXPECT_TRUE(b("C0104001", 1, 1).superior);
    EXPECT_TRUE(b("C0102001", 3, 1).derecho);
    EXPECT_FALSE(b("C0102001", 3, 1).superior);
    EXPECT_TRUE(b("C0102003", 3, 3).superior);
    EXPECT_FALSE(b("C0101003", 4, 3).superior);
}

TEST_F(CuadroPilares, RangoSinPilaresYCeldaQueNoSePuedeEscribirDejanLaFamiliaVacia)
{
    // no column stands above floor 4: the family is there, empty
    o.numPlantas = 4;
    const std::vector<std::string> a = cuadro(5, 5);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a[0].rfind("0,", 0), 0u) << a[0];
    EXPECT_EQ(std::count(a.begin(), a.end(), std::string("2")), 0);
    // the temporary folder is a file: no grid entry, the family empty
    std::filesystem::remove_all(unidad.en("usr/VELK/CUAD.TMP"));
    { std::FILE *x = std::fopen(unidad.en("usr/VELK/CUAD.TMP").c_str(), "w"); std::fclose(x); }
    const std::vector<std::string> b = cuadro();
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b[0].rfind("0,", 0), 0u) << b[0];
    EXPECT_EQ(b.size(), a.size());
}

TEST_F(CuadroPilares, LaNotaConElTituloElRangoYElHormigon)
{
    const std::vector<std::string> l = cuadro(2, 3, 1);
    const std::vector<std::string> t = textos(prueba_lee_fpl(fpl("CPILMT01").c_str()));
    ASSERT_GE(t.size(), 3u);
    char *rango = obra_nombre_rango_plantas(&o, 2, 3);
    EXPECT_EQ(t[1], rango);
    cad_libera(rango);
    // floors 2 and 3 share the job's column concrete: one line
    char *h = msg_expande_entorno("#274#"), *m = obra_nombre_material(&o.planta[1].horm_pilares_y_pantallas);
    EXPECT_EQ(t[2], std::string(h) + ": " + m);
    msg_libera(h);
    cad_libera(m);
    // the notes drawing is an extra piece of the top-left edge cell only
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string &x) { return x.find("CPILMT01.FPL") != std::string::npos; }),
              1);
    // without the switch there is none
    std::filesystem::remove(unidad.en("usr/VELK/CUAD.TMP/CPILMT01.FPL"));
    const std::vector<std::string> sin = cuadro(2, 3, 0);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/CUAD.TMP/CPILMT01.FPL")));
    for (const std::string &x : sin) EXPECT_EQ(x.find("CPILMT"), std::string::npos);
}

TEST_F(CuadroPilares, UnPilarQueEmpiezaMasArribaDejaSuCeldaVacia)
{
    // P6 from group 2 on (floors 3 and 4), designed like P1 but 0.30 square
    obra_libera_resultados_pilares_y_pantallas(&o);
    const uint16_t p6 = prueba_pilar_en_grupos(&o, "P6", 2, 4, 30.0, 0.0);
    prueba_dib_zonas(&o, p6);
    prueba_dib_seccion_rect(&o, p6, 0.30, 0.30);
    for (uint16_t i = 0; i < o.numPilares; i++) {
        if (i == f.p2 || i == f.p3) continue;
        prueba_dib_resultados_rect(&o, i, i == f.p5 ? prueba_rect_t{6, 2, 5, 2, 5, 2, 0.15} : prueba_dib_armado_p1(),
                                   CIERTO);
    }
    o.con_resultados = CIERTO;
    const std::vector<std::string> l = cuadro();
    ASSERT_GT(l.size(), 5u);
    ASSERT_EQ(l[2], "2");
    int filas = 0, columnas = 0;
    ASSERT_EQ(std::sscanf(l[4].c_str(), "%d, %d", &filas, &columnas), 2);
    EXPECT_EQ(filas, 4);
    // P1=P4, P5, P6 (P2 and P3 have no results now)
    ASSERT_EQ(columnas, 3);
    // P6's cells: floors 1 and 2 empty (flag 0, no section), 3 and 4 drawn
    auto bandera = [&](const std::string &fichero) {
        for (size_t k = 3; k < l.size(); k++)
            if (l[k].find(fichero) != std::string::npos) return std::stoi(l[k - 2]);
        return -1;
    };
    EXPECT_EQ(bandera("C0101003.FPL"), 0);
    EXPECT_EQ(bandera("C0102003.FPL"), 0);
    EXPECT_EQ(bandera("C0103003.FPL"), 1);
    EXPECT_EQ(bandera("C0104003.FPL"), 1);
    EXPECT_EQ(bandera("C0101001.FPL"), 1);
    // the empty cell holds its edges only
    const prueba_fpl_t r = prueba_lee_fpl(fpl("C0101003").c_str());
    ASSERT_TRUE(r.completo);
    EXPECT_TRUE(r.textos.empty());
    EXPECT_EQ(r.circulos.size(), 0u);
    EXPECT_EQ(r.lineas.size(), 2u);
    EXPECT_TRUE(tiene(textos(prueba_lee_fpl(fpl("C0103003").c_str())), "30"));
}

TEST_F(CuadroPilares, LaPlacaDeAnclajeEnLaCeldaDelPieDelPilarDeAcero)
{
    // P5 a steel column on its dimensioned plate (0.50 x 0.40, bolts at
    // +-0.20, +-0.15): with the plan's plates at 1:10 its floor-1 cell
    // (fourth drawing column) carries a second piece ACP01004, the plate's
    // outline 0.05 x 0.04 and four bolts; no other cell does; without the
    // switch, none.
    prueba_dib_placa_t placa;
    placa.pon(&o, f.p5);
    const std::vector<std::string> l = cuadro(1, 4, 0, 1);
    std::vector<size_t> en;
    for (size_t k = 0; k < l.size(); k++)
        if (l[k].find("ACP01") != std::string::npos) en.push_back(k);
    ASSERT_EQ(en.size(), 1u);
    EXPECT_NE(l[en[0]].find("ACP01004.FPL"), std::string::npos) << l[en[0]];
    // the piece follows the cell's own: key 0 of the floor-1 cell, then "1" and no table data
    size_t celda = 0;
    for (size_t k = 0; k < en[0]; k++)
        if (l[k].find("C0101004.FPL") != std::string::npos) celda = k;
    ASSERT_GT(celda, 0u);
    EXPECT_EQ(std::stoi(l[celda - 6]), 2);   // two pieces in the cell
    EXPECT_EQ(l[celda + 1], "0");
    EXPECT_EQ(l[celda + 2], "1");
    EXPECT_EQ(l[celda + 3], "0");
    const prueba_fpl_t a = prueba_lee_fpl(fpl("ACP01004").c_str());
    ASSERT_TRUE(a.completo);
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (size_t i = 0; i < 4 && i < a.lineas.size(); i++)
        for (auto [x, y] : {std::pair{a.lineas[i][0], a.lineas[i][1]}, {a.lineas[i][2], a.lineas[i][3]}})
            xmin = std::fmin(xmin, x), xmax = std::fmax(xmax, x), ymin = std::fmin(ymin, y), ymax = std::fmax(ymax, y);
    EXPECT_NEAR(xmax - xmin, 0.05, 1e-6);
    EXPECT_NEAR(ymax - ymin, 0.04, 1e-6);
    EXPECT_EQ(a.circulos.size(), 4u);
    const std::vector<std::string> sin = cuadro(1, 4, 0, 0);
    for (const std::string &x : sin) EXPECT_EQ(x.find("ACP"), std::string::npos) << x;
}

TEST_F(CuadroPilares, ElBloqueDeEstribosBajoLaSeccionDondeAcabaLaPieza)
{
    // P1=P4's closed tie: its top side 0.175 m off the axis, 0.0035 on
    // paper at 1:50, 0.35 / 50 = 0.007 long.  The floor-4 cell (where the
    // piece ends) draws it in the section and again in the stirrup block
    // under it; the floor-1 cell only in the section.
    cuadro();
    auto lados = [&](const char *n) {
        std::vector<double> y;
        for (const auto &l : prueba_lee_fpl(fpl(n).c_str()).lineas)
            if (std::fabs(l[1] - l[3]) < 1e-9 && std::fabs(std::fabs(l[2] - l[0]) - 0.007) < 2e-4) y.push_back(l[1]);
        std::sort(y.begin(), y.end());
        return y;
    };
    const std::vector<double> arriba = lados("C0104001"), abajo = lados("C0101001");
    // the closed tie's two horizontal sides in each drawing of it
    EXPECT_EQ(abajo.size(), 2u);
    ASSERT_EQ(arriba.size(), 4u);
    // the block's tie under the section's: its sides 0.007 apart, like the section's
    EXPECT_NEAR(arriba[1] - arriba[0], 0.007, 2e-4);
    EXPECT_NEAR(arriba[3] - arriba[2], 0.007, 2e-4);
    EXPECT_GT(arriba[2], arriba[1]);
    // with the plan's full stirrup drawing the section and the block take a
    // half each of twice the taller one: the floor-4 row grows, the others not
    auto alturas = [](const std::vector<std::string> &l) {
        std::vector<double> v;
        std::istringstream a(l[5]);
        for (double x; a >> x;) {
            v.push_back(x);
            char coma;
            a >> coma;
        }
        return v;
    };
    const std::vector<double> junto = alturas(cuadro()), mitades = alturas(cuadro(1, 4, 0, 0, 1));
    ASSERT_EQ(junto.size(), 6u);
    ASSERT_EQ(mitades.size(), 6u);
    EXPECT_GT(mitades[1], junto[1]);   // row 1 from the top: floor 4
    EXPECT_DOUBLE_EQ(mitades[4], junto[4]);   // floor 1
}

// The floor-4 cell of P1=P4 in the schedule (1:50, bars drawn twice as
// thick) and its references cell against their golden files.
TEST_F(CuadroPilares, CeldasDoradas)
{
    cuadro();
    for (const auto &[celda, dorado] : {std::pair{"C0104001", "cuadro_pilares_celda_P1_P4.txt"},
                                        std::pair{"C0105001", "cuadro_pilares_referencias.txt"}}) {
        const prueba_fpl_t r = prueba_lee_fpl(fpl(celda).c_str());
        ASSERT_TRUE(r.completo) << celda;
        const std::string v = prueba_dib_volcado(r);
        const std::string d = prueba_dib_dorado(dorado);
        EXPECT_EQ(v, d) << celda;
        if (v != d) std::fprintf(stderr, "== %s\n%s", dorado, v.c_str());
    }
}

}   // namespace
