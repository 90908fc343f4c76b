// Tests of the floor in drawings: the element layer table and the plot
// variables file, the drawing lists written on their layers, plan text
// blocks, the floor's content family by family, the floor-plan sheet into a
// plot file read back and into a DXF file (exported for the independent
// audit when PRUEBA_AUDITORIA_DXF names a folder), and the plans entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bidir.h"
#include "alialvpl.h"
#include "alvplapa.h"
#include "bararmfo.h"
#include "aliviga.h"
#include "bigpilar.h"
#include "fila.h"
#include "genpanun.h"
#include "apoyo.h"
#include "refpilbr.h"
#include "cargas.h"
#include "contorno.h"
#include "confgce.h"
#include "dibelpla.h"
#include "dibplant.h"
#include "micono.h"
#include "opgendib.h"
#include "optramad.h"
#include "obragrup.h"
#include "panyo.h"
#include "pantuni.h"
#include "planfpx.h"
#include "planpil.h"
#include "planta.h"
#include "planuni.h"
#include "prueba_floorprog.h"
#include "opccalc.h"
#include "vdefobra.h"
#include "piezas.h"
#include "planunip.h"
#include "plotvars.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "rotplano.h"
#include "oprearfo.h"
#include "selplan.h"
#include "dibujo.h"
#include "servplan.h"
#include "velkdir.h"
#include "vigueta.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

std::vector<unsigned char> lee_bytes(const char *ruta)
{
    char s[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, s);
    std::ifstream f(s, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void escribe_bytes(const char *ruta, const std::vector<unsigned char> &b)
{
    char s[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, s);
    std::ofstream f(s, std::ios::binary);
    f.write(reinterpret_cast<const char *>(b.data()), static_cast<std::streamsize>(b.size()));
}

void pon16(std::vector<unsigned char> &b, size_t o, int v)
{
    b[o] = static_cast<unsigned char>(v & 0xFF);
    b[o + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}

void pon_doble(std::vector<unsigned char> &b, size_t o, double d)
{
    uint64_t u;
    memcpy(&u, &d, 8);
    for (int i = 0; i < 8; i++) b[o + i] = static_cast<unsigned char>(u >> (8 * i));
}

// ---- the column hatch read back from a plot file
// An outline in metres, counter-clockwise or not.
using poligono_m_t = std::vector<std::pair<double, double>>;

double distancia_a_lado(double x, double y, std::pair<double, double> a, std::pair<double, double> b)
{
    const double dx = b.first - a.first, dy = b.second - a.second, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((x - a.first) * dx + (y - a.second) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - a.first - t * dx, y - a.second - t * dy);
}

// Inside or on the outline (within 1e-5 m).
bool dentro_de(const poligono_m_t &p, double x, double y)
{
    bool dentro = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if (distancia_a_lado(x, y, p[j], p[i]) < 1e-5) return true;
        if ((p[i].second > y) != (p[j].second > y) &&
            x < (p[j].first - p[i].first) * (y - p[i].second) / (p[j].second - p[i].second) + p[i].first)
            dentro = !dentro;
    }
    return dentro;
}

bool en_borde(const poligono_m_t &p, double x, double y)
{
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if (distancia_a_lado(x, y, p[j], p[i]) < 1e-5) return true;
    return false;
}

// The stripe lines of direction ang (degrees) spaced d from the origin
// that cross the outline: the whole k with n.p = k d strictly between the
// outline's extremes across the direction.
int rayas_que_cruzan(const poligono_m_t &p, int ang, double d)
{
    const double a = ang * M_PI / 180, nx = -std::sin(a), ny = std::cos(a);
    double lo = DBL_MAX, hi = -DBL_MAX;
    for (auto [x, y] : p) lo = std::min(lo, (x * nx + y * ny) / d), hi = std::max(hi, (x * nx + y * ny) / d);
    return int(std::ceil(hi - 1e-6) - std::floor(lo + 1e-6)) - 1;
}

// The outlines of the floor's columns (shear-wall parts left out), in metres.
std::vector<poligono_m_t> contornos_pilares(planta_uni_t *pl)
{
    std::vector<poligono_m_t> r;
    for (nodo_lista_t *m = l_primero(pl_pilares(pl)); m != nullptr; m = l_siguiente(m, pl_pilares(pl))) {
        bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(m));
        if (bp_es_de_pantalla(bp)) continue;
        contPant_t c;
        pu_contorno_pilar(bp, &c);
        poligono_m_t q;
        for (uint16_t i = 0; c.numero > 0 && i < c.contorno[0].numero; i++)
            q.push_back({c.contorno[0].vertice[i].x, c.contorno[0].vertice[i].y});
        pu_libera_contornos(&c);
        r.push_back(q);
    }
    return r;
}

// The stripes among lineas (on layer capa, or all with capa < 0), taken to
// metres with the divisor, checked as a drawing: every stripe inside one
// outline, sampled every 5 mm as the pixels it lights, with both ends on
// that outline, on a line a whole multiple of 0.08 m from the origin across
// its direction.  Returns, outline by outline, the stripes of each
// direction (degrees 0..179) and fails the test for a stripe outside.
std::vector<std::map<int, int>> rayas_por_contorno(const std::vector<std::array<double, 5>> &lineas, int capa,
                                                   double div, const std::vector<poligono_m_t> &contornos)
{
    std::vector<std::map<int, int>> r(contornos.size());
    for (const auto &l : lineas) {
        if (capa >= 0 && int(l[4]) != capa) continue;
        const double x1 = l[0] * div, y1 = l[1] * div, x2 = l[2] * div, y2 = l[3] * div;
        size_t k = 0;
        while (k < contornos.size() && !dentro_de(contornos[k], (x1 + x2) / 2, (y1 + y2) / 2)) k++;
        if (k == contornos.size()) {
            ADD_FAILURE() << "raya fuera de todo pilar: " << x1 << " " << y1 << " " << x2 << " " << y2;
            continue;
        }
        const double largo = std::hypot(x2 - x1, y2 - y1);
        for (double t = 0; t <= largo; t += 0.005) {
            const double x = x1 + (x2 - x1) * t / largo, y = y1 + (y2 - y1) * t / largo;
            if (!dentro_de(contornos[k], x, y)) {
                ADD_FAILURE() << "pixel fuera del pilar " << k << ": " << x << " " << y;
                break;
            }
        }
        EXPECT_TRUE(en_borde(contornos[k], x1, y1) && en_borde(contornos[k], x2, y2)) << x1 << " " << y1;
        int ang = int(std::lround(std::atan2(y2 - y1, x2 - x1) * 180 / M_PI));
        ang = ((ang % 180) + 180) % 180;
        const double a = ang * M_PI / 180, n = (y1 * std::cos(a) - x1 * std::sin(a)) / 0.08;
        EXPECT_NEAR(n, std::round(n), 0.01) << "raya fuera de la malla de 0.08";   // the plot file's precision
        r[k][ang]++;
    }
    return r;
}

// What a column of the given kind must carry at angle 0: kind 1 every
// stripe line at 45 degrees that crosses it, kind 2 those at 135 as well.
std::map<int, int> rayado_esperado(const poligono_m_t &p, int clase)
{
    std::map<int, int> r;
    if (clase >= 1) r[45] = rayas_que_cruzan(p, 45, 0.08);
    if (clase >= 2) r[135] = rayas_que_cruzan(p, 135, 0.08);
    return r;
}

// The 92 bytes of a plot variables file, from the fields in file order.
std::vector<unsigned char> fichero(const std::vector<int> &v12, double r1, double r2, int v13, const char *dir,
                                   const char *txt, const char *fuente)
{
    std::vector<unsigned char> b(92, 0);
    pon16(b, 0, 1);
    for (size_t i = 0; i < 12; i++) pon16(b, 2 + 2 * i, v12[i]);
    pon_doble(b, 26, r1);
    pon_doble(b, 34, r2);
    pon16(b, 42, v13);
    memcpy(&b[44], dir, strlen(dir));
    memcpy(&b[79], txt, strlen(txt));
    memcpy(&b[83], fuente, strlen(fuente));
    return b;
}

class Planos : public PruebaPlanta {
protected:
    std::vector<planta_uni_t *> plantas_;

    void SetUp() override
    {
        PruebaPlanta::SetUp();
        obra_libera(&vdefObra);
        prueba_trabex_crea_obra(&vdefObra, "/OBRAS/PRUEBA.Q8A");
        vdef_asigna_posicion_planta_activa(0);
        dp_reinicia();
        opgen_reinicia();
        plv_reinicia();
        pu_registra_etiquetas(nullptr);
        sp_registra_servicios(nullptr);
        vdir_crea_directorio_si_no_existe("/PLANOS");
        vdir_crea_directorio_si_no_existe("/OBRAS");   // the job's folder: its data folders go beside it
        prueba_instala_fuentes(unidad.actual());
    }
    void TearDown() override
    {
        for (planta_uni_t *p : plantas_) pl_borra(p);
        pu_registra_etiquetas(nullptr);
        sp_registra_servicios(nullptr);
        pu_libera_listas();
        if (plvElementos != nullptr) plv_libera_elementos(nullptr);
        PruebaPlanta::TearDown();
    }
    planta_uni_t *grupo(uint16_t g, BOOL con_panyo = FALSO)
    {
        planta_uni_t *pl = prueba_planta_dibujable(g, con_panyo);
        plantas_.push_back(pl);
        return pl;
    }
    // A solid slab of the floor beside the test job's plan, on the square
    // (10, 0)-(12, 2) with its outline and no beams.
    static panyo_t *losa_suelta(planta_uni_t *pl)
    {
        lista_t *vacia = l_crear();
        panyo_t *losa = pa_crea(PANYO_LOSA, 0.70, 0.12, 0.30, p_crea(11, 1), 0.0, vacia, NULL, 0, 0, pl);
        l_destruir(vacia);
        lista_t *c = l_crear();
        for (auto [x, y] : {std::pair<double, double>{10, 0}, {12, 0}, {12, 2}, {10, 2}}) l_insertar_cola(p_crea(x, y), c);
        losa->rec_panyo = static_cast<lista_t **>(mem_malloc(sizeof(lista_t *)));
        losa->rec_panyo[0] = c;
        losa->num_recs = 1;
        l_insertar_cola(losa, pl->panyos);
        return losa;
    }
    // An open plan of rows 0..103 each on the layer of its number, every pen p.
    void abre_plan(const char *ruta, BYTE p)
    {
        plv_inicia_elementos(nullptr, 0);
        for (int i = 0; i < PLV_NUM_ELEMENTOS; i++) plvElementos[i].capa = cad_duplica(std::to_string(i).c_str());
        memset(plumas_, p, sizeof plumas_);
        memset(colores_, 3, sizeof colores_);
        salida_ = fpx_abre_fichero(ruta, colores_, reinterpret_cast<int8_t *>(plumas_));
        ASSERT_NE(salida_, nullptr);
        for (int i = 0; i < PLV_NUM_ELEMENTOS; i++)
            vplan_define_capa(salida_, static_cast<BYTE>(i), ("C" + std::to_string(i)).c_str(), p, 3, 0, 0);
    }
    BYTE plumas_[PLV_NUM_ELEMENTOS] = {}, colores_[PLV_NUM_ELEMENTOS] = {};
    vplan_salida_t *salida_ = nullptr;
};

/* ---------------------------------------------------------------- the layer table */

// The rows as the table of layers gives them, and rows 16 and 18 never get a
// layer even with every family of a sheet on.
TEST_F(Planos, TablaDeCapas)
{
    const std::map<int, std::pair<int, int>> filas = {
        {0, {347, 3}}, {5, {1056, 2}}, {12, {631, 3}}, {16, {0, 3}}, {17, {377, 1}}, {18, {0, 3}},
        {22, {381, 3}}, {25, {1079, 1}}, {63, {1777, 1}}, {86, {1823, 1}}, {95, {2345, 3}}, {103, {1944, 1}}};
    for (auto &[f, v] : filas) {
        EXPECT_EQ(spMsgCapas[f].mensaje, v.first) << f;
        EXPECT_EQ(spMsgCapas[f].tipo, v.second) << f;
    }
    int por_tipo[4] = {0, 0, 0, 0};
    for (const spMsgCapa_t &m : spMsgCapas) por_tipo[m.tipo]++;
    EXPECT_EQ(por_tipo[SP_SOLO_REPLANTEO], 1);
    EXPECT_EQ(por_tipo[SP_PLANTA_Y_REPLANTEO], 31);
    EXPECT_EQ(por_tipo[SP_SOLO_PLANTA], 72);

    plv_inicia_elementos(nullptr, 0);
    defplano_planta_t p = prueba_plano_planta();
    p.punzonamiento = plano_elemento_t{1, 1, 1, 1, 1, 1};
    p.desnivel = p.punzonamiento;
    BYTE plumas[PLV_NUM_ELEMENTOS], colores[PLV_NUM_ELEMENTOS];
    sp_plumas_plano(plumas, colores, &p, 50, nullptr);
    EXPECT_EQ(plvElementos[16].capa, nullptr);
    EXPECT_EQ(plvElementos[18].capa, nullptr);
    EXPECT_NE(plumas[18], 0);   // its pen serves the punching texts of row 17
    EXPECT_EQ(plvElementos[5].capa, nullptr);   // setting-out only
    ASSERT_NE(plvElementos[6].capa, nullptr);
    EXPECT_STREQ(plvElementos[6].capa, "Vigas");
    EXPECT_NE(plumas[6], 0);
    EXPECT_NE(plumas[17], 0);
    plv_libera_elementos(nullptr);

    // the setting-out sheet: row 5 only there, rows of floor plans only left out
    plv_inicia_elementos(nullptr, 0);
    replanteo_t r = prueba_replanteo();
    r.dim_pilares = 1;
    sp_plumas_plano(plumas, colores, &p, 50, &r);
    EXPECT_NE(plvElementos[5].capa, nullptr);
    EXPECT_EQ(plvElementos[17].capa, nullptr);
    EXPECT_EQ(plumas[17], 0);
    EXPECT_NE(plumas[5], 0);
}

// Names made valid for DXF and unique on the sheet.
TEST_F(Planos, NombresDeCapaValidosYUnicos)
{
    plv_inicia_elementos(nullptr, 0);
    defplano_planta_t p = prueba_plano_planta();
    BYTE plumas[PLV_NUM_ELEMENTOS], colores[PLV_NUM_ELEMENTOS];
    sp_plumas_plano(plumas, colores, &p, 50, nullptr);
    std::set<std::string> vistos;
    for (int i = 0; i < PLV_NUM_ELEMENTOS; i++) {
        if (plvElementos[i].capa == nullptr) continue;
        std::string n = plvElementos[i].capa;
        EXPECT_EQ(n.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789$-_"),
                  std::string::npos) << n;
        for (char &c : n) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        EXPECT_TRUE(vistos.insert(n).second) << n;
    }
    EXPECT_STREQ(plvElementos[0].capa, "Ejes_de_pilares");
}

/* ---------------------------------------------------------------- the plot variables file */

TEST_F(Planos, SinNombreSoloLaTabla)
{
    plv_variables()->valor3 = 7;
    plv_inicia_elementos(nullptr, 0);
    ASSERT_NE(plvElementos, nullptr);
    for (int i = 0; i < PLV_NUM_ELEMENTOS; i++) {
        EXPECT_EQ(plvElementos[i].capa, nullptr);
        EXPECT_EQ(plvElementos[i].descripcion, nullptr);
    }
    EXPECT_EQ(plv_variables()->valor3, 7);
    plv_libera_elementos(nullptr);
    EXPECT_EQ(plvElementos, nullptr);
}

// A missing file gives the defaults of its mode; the file written holds
// them in the 92 bytes of its layout.
TEST_F(Planos, FicheroDeVariablesPorDefecto)
{
    struct caso_t {
        int16_t etiq;
        std::vector<int> v12;
        double r1, r2;
    };
    const caso_t casos[] = {
        {1, {297, 210, 75, 0, 95, 70, 12, 12, 25, 25, 20, 15}, 1.0, 1.0},
        {0, {840, 594, 50, 0, 200, 300, 1, 1, 0, 0, 0, 0}, 0.0, 0.0},
    };
    for (const caso_t &c : casos) {
        plv_reinicia();
        const char *nombre = "/PLANOS/VARS.DAT";
        vdir_borra_fichero(nombre);
        plv_inicia_elementos(c.etiq ? nombre : nullptr, c.etiq);
        if (!c.etiq) plv_valores_por_defecto(plv_variables(), 0);
        EXPECT_TRUE(lee_bytes(nombre).empty()) << "nothing is written before the table is freed";
        // rows 0..9 of the built-in defaults, with a name only
        if (c.etiq) {
            ASSERT_NE(plvElementos[3].capa, nullptr);
            EXPECT_STREQ(plvElementos[3].capa, "RAYADO");
            EXPECT_EQ(plvElementos[3].pluma1, 3);
            EXPECT_EQ(plvElementos[9].color, 7);
            EXPECT_EQ(plvElementos[10].capa, nullptr);
        }
        plv_libera_elementos(nombre);
        EXPECT_EQ(lee_bytes(nombre), fichero(c.v12, c.r1, c.r2, 41, "\\USR\\VELK\\BRALDEN", "%%c", "monotxt"))
            << "etiq " << c.etiq;
    }
}

// A file whose valor3 is 0 is unusable: the plan defaults go over it and
// valor9 .. real2 stay as the file held them.
TEST_F(Planos, Valor3CeroConservaValor9AReal2)
{
    const char *nombre = "/PLANOS/VARS.DAT";
    escribe_bytes(nombre, fichero({1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2.5, 3.5, 13, "X", "Y", "Z"));
    plv_inicia_elementos(nombre, 1);
    plv_libera_elementos(nullptr);
    // the label defaults are whole
    EXPECT_EQ(plv_variables()->valor9, 25);
    plv_reinicia();
    // plan mode through the defaults after a read: the file's valor9..real2 kept
    escribe_bytes(nombre, fichero({1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2.5, 3.5, 13, "X", "Y", "Z"));
    plv_inicia_elementos(nombre, 1);
    plv_libera_elementos(nullptr);
    plv_variables()->valor9 = 9, plv_variables()->real1 = 2.5;
    plv_valores_por_defecto(plv_variables(), 0);
    EXPECT_EQ(plv_variables()->ancho_hoja, 840);
    EXPECT_EQ(plv_variables()->valor9, 9);
    EXPECT_DOUBLE_EQ(plv_variables()->real1, 2.5);
    EXPECT_STREQ(plv_textos()->fuente, "monotxt");
}

// Files of the wrong size are refused with a warning naming them and the
// defaults applied; texts without their zero are cut within their widths.
TEST_F(Planos, FicherosDeVariablesDanyados)
{
    const char *nombre = "/PLANOS/VARS.DAT";
    std::vector<unsigned char> buena = fichero({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2.5, 3.5, 13, "D", "T", "F");
    std::vector<unsigned char> sin_ceros = buena;
    for (size_t i = 44; i < 92; i++) sin_ceros[i] = 'A';
    struct caso_t {
        const char *que;
        std::vector<unsigned char> bytes;
        bool avisa;
        int ancho;
        std::string dir, txt, fuente;
    };
    const caso_t casos[] = {
        {"corto", std::vector<unsigned char>(buena.begin(), buena.begin() + 50), true, 297, "\\USR\\VELK\\BRALDEN", "%%c", "monotxt"},
        {"largo", [&] { auto b = buena; b.resize(100, 0); return b; }(), true, 297, "\\USR\\VELK\\BRALDEN", "%%c", "monotxt"},
        {"sin ceros", sin_ceros, false, 1, std::string(34, 'A'), "AAA", "AAAAAAAA"},
        {"bueno", buena, false, 1, "D", "T", "F"},
    };
    for (const caso_t &c : casos) {
        plv_reinicia();
        escribe_bytes(nombre, c.bytes);
        auto cajas = prueba_informes([&] { plv_inicia_elementos(nombre, 1); });
        plv_libera_elementos(nullptr);
        EXPECT_EQ(cajas.size(), c.avisa ? 1u : 0u) << c.que;
        if (c.avisa && !cajas.empty()) {
            EXPECT_NE(cajas[0].find("VARS.DAT"), std::string::npos) << cajas[0];
        }
        EXPECT_EQ(plv_variables()->ancho_hoja, c.ancho) << c.que;
        EXPECT_EQ(plv_textos()->directorio, c.dir) << c.que;
        EXPECT_EQ(plv_textos()->texto, c.txt) << c.que;
        EXPECT_EQ(plv_textos()->fuente, c.fuente) << c.que;
    }
}

// A name beyond 70 characters is cut to its first 70.
TEST_F(Planos, NombreLargoSeCorta)
{
    std::string largo = "/PLANOS/" + std::string(62, 'N');   // 70 characters
    plv_inicia_elementos((largo + "MAS").c_str(), 1);
    plv_libera_elementos((largo + "MAS").c_str());
    EXPECT_EQ(lee_bytes(largo.c_str()).size(), 92u);
}

/* ---------------------------------------------------------------- drawing lists */

// Segments, circles and texts on their layers, divided by the divisor: a
// 5 m segment at 1:50 is 0.1 long; a text of no characters moves half its
// height across its direction; pen 255 keeps the layer's pen.
TEST_F(Planos, ListasEnSuCapaYEscala)
{
    abre_plan("/PLANOS/LISTAS.FPL", 2);
    lista_t *l = l_crear();
    l_insertar_cola(p_crea(0, 0), l);
    l_insertar_cola(p_crea(5, 0), l);
    l_insertar_cola(p_crea(9, 9), l);   // unpaired: left out
    EXPECT_EQ(fpx_dibuja_lista(salida_, l, 'L', 2, 6, 50), 1);
    lista_t *c = l_crear();
    l_insertar_cola(p_crea(10, 20), c);
    l_insertar_cola(p_crea(2.5, 99), c);
    fpx_dibuja_lista(salida_, c, 'C', 2, 2, 50);
    lista_t *t = l_crear();
    ptx_t *vacio = ptx_crea(p_crea(1, 1), 0, 0, 0.0, "");
    vacio->altura = 0.2;
    ptx_t *girado = ptx_crea(p_crea(0, 0), 0, 0, M_PI / 2, "AB");
    girado->altura = 0.2;
    l_insertar_cola(vacio, t);
    l_insertar_cola(girado, t);
    fpx_dibuja_lista(salida_, t, 'T', 2, 13, 1);
    lista_t *vacia = l_crear();
    fpx_dibuja_lista(salida_, vacia, 'L', FPX_SIN_PLUMA, 7, 1);
    fpx_cierra_plano(salida_);
    EXPECT_FALSE(fpx_plano_abierto());
    l_destruir_con_datos(reinterpret_cast<l_destructor_t>(p_libera), l);
    l_destruir_con_datos(reinterpret_cast<l_destructor_t>(p_libera), c);
    l_destruir_con_datos(reinterpret_cast<l_destructor_t>(ptx_libera), t);
    l_destruir(vacia);
    plv_libera_elementos(nullptr);

    prueba_fpl_t f = prueba_lee_fpl("/PLANOS/LISTAS.FPL");
    ASSERT_TRUE(f.completo);
    ASSERT_EQ(f.lineas.size(), 1u);
    EXPECT_NEAR(f.lineas[0][2] - f.lineas[0][0], 0.1, 1e-5);
    EXPECT_EQ(f.lineas[0][4], 6);
    ASSERT_EQ(f.circulos.size(), 1u);
    EXPECT_NEAR(f.circulos[0][0], 0.2, 1e-5);
    EXPECT_NEAR(f.circulos[0][1], 0.4, 1e-5);
    EXPECT_NEAR(f.circulos[0][2], 0.05, 1e-4);
    EXPECT_EQ(f.circulos[0][3], 2);
    ASSERT_EQ(f.textos.size(), 2u);
    EXPECT_NEAR(f.textos[0].x, 1.0, 1e-5);
    EXPECT_NEAR(f.textos[0].y, 1.1, 1e-5);
    EXPECT_EQ(f.textos[0].capa, 13);
    // turned a quarter: w = 2 x 0.1 along (0, 1), m = 0.1 across it
    EXPECT_NEAR(f.textos[1].x, -0.1, 1e-4);
    EXPECT_NEAR(f.textos[1].y, 0.2, 1e-4);
}

// A list handed to the content writer is emptied; pen 0 draws nothing.
TEST_F(Planos, ListaConPlumaCeroSeVaciaSinDibujar)
{
    abre_plan("/PLANOS/CERO.FPL", 1);
    lista_t *l = l_crear();
    l_insertar_cola(p_crea(0, 0), l);
    l_insertar_cola(p_crea(1, 0), l);
    EXPECT_EQ(pu_dibuja_lista(salida_, l, 'L', 0, "4", 0, 1, reinterpret_cast<l_destructor_t>(p_libera)), 1);
    EXPECT_TRUE(l_vacia(l));
    l_destruir(l);
    EXPECT_EQ(pu_dibuja_lista(salida_, nullptr, 'L', 1, "4", 0, 1, nullptr), 1);
    fpx_cierra_plano(salida_);
    plv_libera_elementos(nullptr);
    EXPECT_EQ(prueba_lee_fpl("/PLANOS/CERO.FPL").lineas.size(), 0u);
}

// Dashes of 2u and gaps of u, the first from p1 and the last to p2.
TEST_F(Planos, LineaDiscontinua)
{
    struct caso_t {
        int16_t n;
        std::vector<double> extremos;   // along a line of length 14
    };
    const caso_t casos[] = {{0, {}}, {1, {0, 14}}, {5, {0, 2, 3, 5, 6, 8, 9, 11, 12, 14}}};
    for (const caso_t &c : casos) {
        lista_t *l = l_crear();
        punto_t a = {0, 0}, b = {14, 0};
        pu_discontinua(&a, &b, c.n, l);
        std::vector<double> xs;
        while (!l_vacia(l)) {
            punto_t *p = static_cast<punto_t *>(l_extraer_cabeza(l));
            xs.push_back(std::round(p->x * 1e6) / 1e6);
            p_libera(p);
        }
        l_destruir(l);
        EXPECT_EQ(xs, c.extremos) << c.n;
    }
}

/* ---------------------------------------------------------------- drawing elements of the beam sheets */

// The envelope sheet has nine elements for eight layers (layer 1 a text
// then a line), the label sheet twelve; another kind is refused.
TEST_F(Planos, ElementosDeLasHojasDeVigas)
{
    vplan_salida_t *s = vplan_crea_salida_fpl("/PLANOS/ELEM.FPL");
    ASSERT_NE(s, nullptr);
    array_t *env = dibelpla_crea_elementos(s, PLANO_ENVOL_VIGAS, nullptr, 50);
    ASSERT_EQ(arr_GetNumElementos(env), 9u);
    const elemento_plano_t *e0 = static_cast<const elemento_plano_t *>(arr_GetPuntero(env, 0));
    const elemento_plano_t *e1 = static_cast<const elemento_plano_t *>(arr_GetPuntero(env, 1));
    EXPECT_EQ(e0->capa, 1);
    EXPECT_EQ(e1->capa, 1);
    EXPECT_LT(e0->altura, DBL_MAX);
    EXPECT_EQ(e1->altura, DBL_MAX);
    EXPECT_EQ(static_cast<const elemento_plano_t *>(arr_GetPuntero(env, 8))->capa, 8);
    array_t *eti = dibelpla_crea_elementos(s, PLANO_ETIQ_VIGAS, nullptr, 50);
    ASSERT_EQ(arr_GetNumElementos(eti), 12u);
    for (uint32_t i = 0; i < 12; i++)
        EXPECT_EQ(static_cast<const elemento_plano_t *>(arr_GetPuntero(eti, i))->capa, i + 1);
    array_t *otro = nullptr;
    auto cajas = prueba_informes([&] { otro = dibelpla_crea_elementos(s, 3, nullptr, 50); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(arr_GetNumElementos(otro), 0u);
    // a line element sets its pen always; a text element with pen 255 keeps the layer's
    elemento_plano_t linea = *e1, texto = *e0;
    linea.pluma = 3;
    texto.pluma = 255;
    dibelpla_linea(s, 0, 0, 50, 0, &linea, 50);
    dibelpla_texto(s, 0, 0, 5, 0, "T", 1, &texto, 50);
    dibelpla_circulo(s, 50, 50, 25, e0, 50);
    vplan_cierra_salida(s);
    arr_DestruirPunteros(env, mem_free);
    arr_DestruirPunteros(eti, mem_free);
    arr_DestruirPunteros(otro, mem_free);
    prueba_fpl_t f = prueba_lee_fpl("/PLANOS/ELEM.FPL");
    ASSERT_EQ(f.capas.size(), 8u + 12u - 8u);   // layers 1..12 (the label sheet's redefine 1..8)
    ASSERT_EQ(f.lineas.size(), 1u);
    EXPECT_NEAR(f.lineas[0][2], 1.0, 1e-5);
    EXPECT_EQ(f.plumas[1].count(3), 1u);   // the line's own pen
    ASSERT_EQ(f.textos.size(), 1u);
    EXPECT_EQ(f.textos[0].pluma, f.pluma_capa[1]);
    EXPECT_NEAR(f.textos[0].alto, 0.1, 1e-4);
    ASSERT_EQ(f.circulos.size(), 1u);
    EXPECT_NEAR(f.circulos[0][2], 0.5, 1e-4);
}

/* ---------------------------------------------------------------- plan texts */

// Nine anchors at 0 and 30 degrees: the first collected line sits where the
// anchor puts the block's top, one half spacing below it and back by half
// its length; anchor 0 is anchor 5.
TEST_F(Planos, BloqueDeTextosNueveAnclajes)
{
    const int tabla[10][2] = {{0, 5}, {5, 10}, {0, 10}, {-5, 10}, {5, 5}, {0, 5}, {-5, 5}, {5, 0}, {0, 0}, {-5, 0}};
    const char *textos[2] = {"ABC", "DE"};
    const double alturas[2] = {0.2, 0.2};
    for (double grados : {0.0, 30.0}) {
        const double a = grados * M_PI / 180, c = cos(a), s = sin(a);
        for (int16_t ancla = 0; ancla <= 9; ancla++) {
            punto_t p = {1, 2};
            double W = 0, H = 0;
            rotulo_dibuja_bloque(nullptr, &p, ancla, a, c, s, 2, textos, alturas, FALSO, CIERTO, &W, &H);
            EXPECT_NEAR(H, 0.4, 1e-12);
            EXPECT_GT(W, 0);
            ASSERT_EQ(l_longitud(puTextos), 2);
            const ptx_t *t = static_cast<const ptx_t *>(l_cabeza(puTextos));
            const double fx = tabla[ancla][0] / 10.0, fy = tabla[ancla][1] / 10.0;
            const double x0 = p.x + fx * W * c - fy * H * s, y0 = p.y + fx * W * s + fy * H * c;
            const double L = 3 * 0.2 / 2;
            EXPECT_NEAR(t->punto->x, x0 + 0.2 * s - L * c, 1e-9) << grados << " " << ancla;
            EXPECT_NEAR(t->punto->y, y0 - 0.2 * c - L * s, 1e-9) << grados << " " << ancla;
            EXPECT_DOUBLE_EQ(t->angulo, a);
            EXPECT_DOUBLE_EQ(t->altura, 0.2);
            pu_libera_listas();
        }
    }
}

// Lines of 0.2 and 0.3 spaced 0.3 each when equalized; drawn at once they
// go to the channel, nothing is collected.
TEST_F(Planos, BloqueIgualadoYDibujado)
{
    const char *textos[2] = {"A", "B"};
    const double alturas[2] = {0.2, 0.3};
    punto_t p = {0, 0};
    double H = 0;
    rotulo_dibuja_bloque(nullptr, &p, 8, 0, 1, 0, 2, textos, alturas, CIERTO, CIERTO, nullptr, &H);
    EXPECT_NEAR(H, 0.6, 1e-12);
    const ptx_t *segundo = static_cast<const ptx_t *>(l_cola(puTextos));
    EXPECT_NEAR(segundo->punto->y, -0.6, 1e-12);   // anchor 8 grows downwards from the point
    pu_libera_listas();

    abre_plan("/PLANOS/BLOQUE.FPL", 1);
    rotulo_dibuja_bloque(salida_, &p, 8, 0, 1, 0, 2, textos, alturas, FALSO, FALSO, nullptr, &H);
    EXPECT_EQ(puTextos, nullptr);
    fpx_cierra_plano(salida_);
    plv_libera_elementos(nullptr);
    prueba_fpl_t f = prueba_lee_fpl("/PLANOS/BLOQUE.FPL");
    ASSERT_EQ(f.textos.size(), 2u);
    EXPECT_NEAR(f.textos[0].y, -0.1, 1e-5);
    EXPECT_NEAR(f.textos[1].y, -0.35, 1e-5);
}

/* ---------------------------------------------------------------- the sheet */

// The floor of the test job: columns with axes, outlines and start hatches,
// beams, every family on its layer with its pen, the layers named, every
// coordinate divided by the divisor.
TEST_F(Planos, HojaDePlantaEnFicheroDeDibujo)
{
    planta_uni_t *pl = grupo(1);
    defplano_planta_t p = prueba_plano_planta();
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/HOJA.FPL", pl, &p, 50), 1);
    prueba_fpl_t f = prueba_lee_fpl("/PLANOS/HOJA.FPL");
    ASSERT_TRUE(f.completo);
    EXPECT_EQ(f.capas[0], "Ejes_de_pilares");
    EXPECT_EQ(f.capas[1], "Pilares");
    EXPECT_EQ(f.capas[6], "Vigas");
    EXPECT_EQ(f.capas.count(16), 0u);
    // after the layers, layer 0 is made current keeping pen and colour
    ASSERT_FALSE(f.atributos.empty());
    EXPECT_EQ(f.atributos.front(), (std::array<int, 6>{255, 0, 255, 255, 255, 255}));
    // four columns: two axes of three segments each, four sides
    EXPECT_EQ(f.lineas_de(0), 4 * 2 * 3);
    EXPECT_EQ(f.lineas_de(1), 4 * 4);
    EXPECT_GT(f.lineas_de(6), 6 * 2);
    for (auto &[capa, pl_] : f.plumas) {
        EXPECT_EQ(pl_.size(), 1u) << "layer " << capa;
        EXPECT_EQ(*pl_.begin(), f.pluma_capa[capa]) << "layer " << capa;
    }
    double xmax = 0;
    for (auto &l : f.lineas) xmax = std::max({xmax, l[0], l[2]});
    double dx = 0, dy = 0;
    bp_dimensiones(static_cast<bigpilar_t *>(l_cabeza(pl_pilares(pl))), &dx, &dy);
    EXPECT_NEAR(xmax, (6 + dx + 0.21) / 50, 1e-4);   // the axis mark past the right columns
    EXPECT_EQ(vdef_plPlano, nullptr);
    EXPECT_EQ(plvElementos, nullptr);
}

// A hollow-core alignment of the floor with one bar: with the plan type's
// hollow-core section with its bars and bar labels its bar is one line on layer 98 and its
// label a text on layer 101; without the bars, neither.
TEST_F(Planos, AlineacionDeAlveoplacasEnLaHoja)
{
    planta_uni_t *pl = grupo(1);
    alineacion_alveoplaca_t *a = prueba_alineacion_con_barra({0, 0}, {6, 0}, 1.0, 5.0, 200);
    arr_AnyadirPuntero(pl_alineaciones_alveoplacas(pl), a);
    for (bool con : {true, false}) {
        SCOPED_TRACE(con ? "with the hollow-core bars" : "without them");
        defplano_planta_t p = prueba_plano_planta();
        p.bordes_alveoplaca.con = 1;
        p.bordes_alveoplaca.grosor = 1;
        p.alv_barras.con = con ? 1 : 0;
        p.alv_barras.grosor = 1;
        p.rotulado_armados.con = 1;
        p.rotulado_armados.tamanyo = p.rotulado_armados.tamanyo2 = 1;
        ASSERT_EQ(prueba_hoja_fpl("/PLANOS/ALV.FPL", pl, &p, 50), 1);
        prueba_fpl_t f = prueba_lee_fpl("/PLANOS/ALV.FPL");
        ASSERT_TRUE(f.completo);
        EXPECT_EQ(f.lineas_de(98), con ? 1 : 0);
        EXPECT_EQ(f.textos_de(101), con ? 1 : 0);
    }
}

// A hollow-core alignment whose group covers three strips of 0.4 m beside
// it: on the sheet the distribution's line and arrowheads go with the bars
// on layer 98, and its width "120" on layer 100 only with the plan type's
// distribution.
TEST_F(Planos, DistribucionDeAlveoplacasEnLaHoja)
{
    planta_uni_t *pl = grupo(1);
    alv_panyo_t *alv = alvplapa_crea(NULL, NULL, 0);
    for (int i = 0; i < 3; i++) {
        const punto_t po{0, 0.4 * i}, pe{6, 0.4 * i};
        alvplapa_anyade_barra(alv, &po, &pe, 0.4, 0);
    }
    grupo_barras_alveoplaca_t *gr = alvplapa_anyade_grupo_barras(alv, 0, 3, 0);
    alineacion_alveoplaca_t *a = prueba_alineacion_con_barra({0, 0}, {6, 0}, 1.0, 5.0, 200, gr);
    arr_AnyadirPuntero(pl_alineaciones_alveoplacas(pl), a);
    for (bool con : {true, false}) {
        SCOPED_TRACE(con ? "with the distribution" : "without it");
        defplano_planta_t p = prueba_plano_planta();
        p.bordes_alveoplaca.con = 1;
        p.bordes_alveoplaca.grosor = 1;
        p.alv_barras.con = 1;
        p.alv_barras.grosor = 1;
        p.alv_distribucion.con = con ? 1 : 0;
        p.alv_distribucion.grosor = 1;
        p.alv_distribucion.tamanyo = 1;
        p.rotulado_armados.con = 1;
        p.rotulado_armados.tamanyo = p.rotulado_armados.tamanyo2 = 1;
        ASSERT_EQ(prueba_hoja_fpl("/PLANOS/DISTALV.FPL", pl, &p, 50), 1);
        prueba_fpl_t f = prueba_lee_fpl("/PLANOS/DISTALV.FPL");
        ASSERT_TRUE(f.completo);
        // the bar's row, and the line across the strips at x 2 (a quarter of the bar)
        EXPECT_GE(f.lineas_de(98), 4);
        int cruza = 0;
        for (const auto &l : f.lineas)
            if (l[4] == 98 && std::fabs(l[0] - 2.0 / 50) < 1e-6 && std::fabs(l[2] - 2.0 / 50) < 1e-6 &&
                std::fabs(std::fabs(l[3] - l[1]) - 1.2 / 50) < 0.2 / 50)
                cruza++;
        EXPECT_EQ(cruza, 1);
        ASSERT_EQ(f.textos_de(100), con ? 1 : 0);
        for (const auto &t : f.textos)
            if (t.capa == 100) {
                EXPECT_EQ(t.texto, "120");
            }
    }
    // the floor frees its alignment; the group is its panel's
    arr_DestruirPunteros(a->grupos_barras, NULL);
    a->grupos_barras = NULL;
    alvplapa_libera(alv);
}

// The hinges of articulated ends go on the hinge layer, circles first, at
// the sheet's scale; without the family (pen 0) or without articulated
// ends that layer stays empty.
TEST_F(Planos, ArticulacionesEnSuCapa)
{
    planta_uni_t *pl = grupo(1);
    viga_t *b1 = static_cast<viga_t *>(l_dato(l_nodo_posicion(1, pl->vigas)));   // P1-A-P2
    double dx = 0, dy = 0;
    bp_dimensiones(static_cast<bigpilar_t *>(l_cabeza(pl_pilares(pl))), &dx, &dy);
    struct caso_t {
        int org, ext;
        bool con;
        int marcas;
    };
    for (const caso_t &c : {caso_t{0, 0, true, 0}, caso_t{1, 1, true, 2}, caso_t{1, 0, false, 0}}) {
        b1->conexionOrg = (uint8_t)c.org;
        b1->conexionExt = (uint8_t)c.ext;
        defplano_planta_t p = prueba_plano_planta();
        p.articulaciones.con = c.con ? 1 : 0;
        ASSERT_EQ(prueba_hoja_fpl("/PLANOS/ROTULAS.FPL", pl, &p, 50), 1);
        prueba_fpl_t f = prueba_lee_fpl("/PLANOS/ROTULAS.FPL");
        EXPECT_EQ(f.circulos_de(10), c.marcas) << c.org << c.ext << c.con;
        EXPECT_EQ(f.lineas_de(10), c.marcas) << c.org << c.ext << c.con;
        for (const auto &k : f.circulos) {
            if (k[3] != 10) continue;
            EXPECT_NEAR(k[2], 0.05 / 50, 1e-6);
            EXPECT_NEAR(k[1], 0.0, 1e-6);
            EXPECT_TRUE(std::fabs(k[0] - dx / 2 / 50) < 1e-6 || std::fabs(k[0] - (6 - dx / 2) / 50) < 1e-6) << k[0];
        }
    }
    b1->conexionOrg = b1->conexionExt = 0;
}

// Pen 0 leaves a family out; its layer is still defined.
TEST_F(Planos, PlumaCeroDejaFueraLaFamilia)
{
    planta_uni_t *pl = grupo(1);
    defplano_planta_t p = prueba_plano_planta();
    p.ejes.con = 0;
    p.rayado.con = 0;
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/SINEJES.FPL", pl, &p, 50), 1);
    prueba_fpl_t f = prueba_lee_fpl("/PLANOS/SINEJES.FPL");
    EXPECT_EQ(f.lineas_de(0), 0);
    EXPECT_EQ(f.lineas_de(3), 0);
    EXPECT_EQ(f.capas.count(0), 1u);
    EXPECT_EQ(f.lineas_de(1), 16);
}

// The label families are called in their order and their texts go to their
// layers with their pens.
TEST_F(Planos, OrdenDeLasFamilias)
{
    prueba_registra_etiquetas();
    planta_uni_t *pl = grupo(1, CIERTO);
    defplano_planta_t p = prueba_plano_planta();
    p.desnivel = plano_elemento_t{1, 1, 1, 1, 1, 1};
    p.ejes_uni.con = 1;
    p.long_vig = plano_elemento_t{1, 1, 1, 1, 1, 1};
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/ORDEN.FPL", pl, &p, 50), 1);
    const std::vector<std::string> orden = {"rotulos_vigas", "nombres_tramos", "referencias_pilares",
                                            "textos_viguetas", "etiquetas_unidir", "etiquetas", "cotas",
                                            "secciones", "articulaciones", "rotulos_alineaciones"};
    EXPECT_EQ(prueba_familias, orden);
    prueba_fpl_t f = prueba_lee_fpl("/PLANOS/ORDEN.FPL");
    EXPECT_EQ(f.textos_de(9), 2);    // beam labels and span names
    EXPECT_EQ(f.textos_de(4), 1 + 4);   // the references' text and the names of the four columns
    EXPECT_EQ(f.textos_de(28), 1);
    EXPECT_EQ(f.textos_de(13), 1);
    EXPECT_EQ(f.textos_de(14), 1);
    EXPECT_EQ(f.textos_de(15), 1);
    EXPECT_EQ(f.textos_de(12), 1);
    for (const prueba_texto_fpl_t &t : f.textos) EXPECT_EQ(t.pluma, f.pluma_capa[t.capa]) << t.texto;
    EXPECT_EQ(puTextos, nullptr);
}

// The joist lines of one-way panels alternate the order of their ends, and
// the alternation runs on across panels.
TEST_F(Planos, ExtremosDeViguetasAlternan)
{
    planta_uni_t *pl = grupo(1, CIERTO);
    panyo_t *pa = static_cast<panyo_t *>(l_cabeza(pl_panyos(pl)));
    ASSERT_NE(pa, nullptr);
    ASSERT_EQ(pa_tipo_panyo(pa), PANYO_UNIDIR);
    if (pa->viguetas == nullptr) pa->viguetas = l_crear();
    for (double y : {1.0, 2.0, 3.0}) {
        l_insertar_cola(vt_crea(p_crea(0.5, y), p_crea(2.5, y), 'N'), pa->viguetas);
    }
    defplano_planta_t p = prueba_plano_planta();
    const BOOL antes = pu_origen_primero();
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/VTAS.FPL", pl, &p, 1), 1);
    prueba_fpl_t f = prueba_lee_fpl("/PLANOS/VTAS.FPL");
    std::vector<bool> desde_origen;
    for (auto &l : f.lineas)
        if (l[4] == EL_VTAS) desde_origen.push_back(std::fabs(l[0] - 0.5) < 1e-4);
    ASSERT_EQ(desde_origen.size(), 3u);
    EXPECT_EQ(desde_origen, (std::vector<bool>{bool(antes), !bool(antes), bool(antes)}));
    EXPECT_EQ(pu_origen_primero(), !antes);
}

// With the shear texts asked for and the moments not, the joist texts go
// out on the shear layer with its pen.
TEST_F(Planos, CortantesSinMomentosConSuPluma)
{
    sp_servicios_t sv = {};
    sv.textos_panyo = [](panyo_t *, const BYTE *) {
        ptx_t *t = ptx_crea(p_crea(1, 1), 0, 0, 0.0, "V=3");
        t->altura = 0.1;
        if (puTextos == nullptr) puTextos = l_crear();
        l_insertar_cola(t, puTextos);
    };
    sp_registra_servicios(&sv);
    planta_uni_t *pl = grupo(1, CIERTO);
    defplano_planta_t p = prueba_plano_planta();
    p.cortantes = plano_elemento_t{1, 1, 1, 3, 3, 3};
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/CORT.FPL", pl, &p, 50), 1);
    prueba_fpl_t f = prueba_lee_fpl("/PLANOS/CORT.FPL");
    EXPECT_EQ(f.textos_de(25), 1);
    EXPECT_EQ(f.textos_de(26), 0);
    int vistos = 0;
    for (const prueba_texto_fpl_t &t : f.textos)
        if (t.texto == "V=3") {
            vistos++;
            EXPECT_EQ(t.capa, 25);
            EXPECT_EQ(t.pluma, 3);
        }
    EXPECT_EQ(vistos, 1);
}

// A divisor of 0 or below is refused before the sheet starts; a floor with
// nothing on it writes a complete, valid plot file.
TEST_F(Planos, DivisorNoValidoYPlantaVacia)
{
    planta_uni_t *pl = grupo(1);
    defplano_planta_t p = prueba_plano_planta();
    for (double d : {0.0, -50.0}) {
        int16_t r = 1;
        auto cajas = prueba_informes([&] { r = prueba_hoja_fpl("/PLANOS/MAL.FPL", pl, &p, d); });
        EXPECT_EQ(r, 0) << d;
        EXPECT_FALSE(cajas.empty()) << d;
        prueba_fpl_t f = prueba_lee_fpl("/PLANOS/MAL.FPL");
        EXPECT_TRUE(f.completo);
        EXPECT_TRUE(f.lineas.empty());
    }
    planta_uni_t *vacia = pl_crea_vacia(1, nullptr, &vdefObra);
    plantas_.push_back(vacia);
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/VACIA.FPL", vacia, &p, 50), 1);
    prueba_fpl_t f = prueba_lee_fpl("/PLANOS/VACIA.FPL");
    EXPECT_TRUE(f.completo);
    EXPECT_FALSE(f.capas.empty());
    EXPECT_TRUE(f.lineas.empty());
}

// A setting-out sheet: only the layers of setting-out plans, the column
// dimensions' layer among them, and no start hatch.
TEST_F(Planos, HojaDeReplanteo)
{
    planta_uni_t *pl = grupo(1);
    defplano_planta_t p = prueba_plano_planta();
    replanteo_t r = prueba_replanteo();
    r.dim_pilares = 1;
    prueba_salidas_replanteo_t o(&r);
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/REPL.FPL", pl, &p, 50, 0, &o.salidas), 1);
    prueba_fpl_t f = prueba_lee_fpl("/PLANOS/REPL.FPL");
    ASSERT_TRUE(f.completo);
    for (auto &[n, nombre] : f.capas)
        if (n > 0) {
            EXPECT_NE(spMsgCapas[n].tipo & SP_SOLO_REPLANTEO, 0) << n << " " << nombre;
        }
    EXPECT_EQ(f.capas.count(5), 1u);
    EXPECT_EQ(f.capas.count(17), 0u);
    EXPECT_EQ(f.lineas_de(1), 32);   // its four columns and the four of the floor above that end there
    EXPECT_EQ(f.lineas_de(3), 0);
}

// A floor-plan definition holds no setting-out options: its sheet is the
// same, byte for byte, without an outputs record and with one that names
// none, and drawing a setting-out sheet from the same definition leaves it
// as it was, so the floor plan drawn after it has the same layers, pens and
// entities again.
TEST_F(Planos, DefinicionSinReplanteoDibujaSuPlanta)
{
    planta_uni_t *pl = grupo(1);
    defplano_planta_t p = prueba_plano_planta();
    const defplano_planta_t antes = p;
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/PLANTA1.FPL", pl, &p, 50), 1);
    {
        prueba_salidas_replanteo_t sin(nullptr);
        ASSERT_EQ(prueba_hoja_fpl("/PLANOS/PLANTA2.FPL", pl, &p, 50, 0, &sin.salidas), 1);
    }
    replanteo_t r = prueba_replanteo();
    r.dim_pilares = 1;
    {
        prueba_salidas_replanteo_t con(&r);
        ASSERT_EQ(prueba_hoja_fpl("/PLANOS/REPL.FPL", pl, &p, 50, 0, &con.salidas), 1);
    }
    EXPECT_EQ(memcmp(&p, &antes, sizeof p), 0);
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/PLANTA3.FPL", pl, &p, 50), 1);

    const std::vector<unsigned char> planta = lee_bytes("/PLANOS/PLANTA1.FPL");
    ASSERT_FALSE(planta.empty());
    EXPECT_EQ(lee_bytes("/PLANOS/PLANTA2.FPL"), planta);
    const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/PLANTA1.FPL"), re = prueba_lee_fpl("/PLANOS/REPL.FPL"),
                       despues = prueba_lee_fpl("/PLANOS/PLANTA3.FPL");
    ASSERT_TRUE(f.completo && re.completo && despues.completo);
    // the same layers, pens and entities (the column labels' places are the
    // floor's own state, which the setting-out sheet moves)
    EXPECT_EQ(despues.capas, f.capas);
    EXPECT_EQ(despues.pluma_capa, f.pluma_capa);
    EXPECT_EQ(despues.cuentas, f.cuentas);
    EXPECT_EQ(despues.lineas, f.lineas);
    EXPECT_EQ(f.capas.count(5), 0u);    // the column dimensions' layer is the setting-out sheet's alone
    EXPECT_EQ(re.capas.count(5), 1u);
    EXPECT_EQ(f.capas.count(6), 1u);    // beams, on both
    EXPECT_EQ(re.lineas_de(1), 32);
}

struct cargas_t {
    int puntuales = 0, lineales = 0, superficiales = 0;
    int puntos = 0;          // of the last surface load's outline
    double cx = 0, cy = 0;   // its centroid
};
cargas_t s_cargas;

// A load plan: the loads of its hypothesis on their layers, once each (a
// surface load from its outline, with its centroid), and
// the title below them with the hypothesis's name, or text 1513 when the
// job has no such hypothesis.
TEST_F(Planos, PlanoDeCargasConTitulo)
{
    planta_uni_t *pl = grupo(1);
    l_insertar_cola(car_crea(p_crea(1, 1), 2.0, 1), pl->cargasp);
    l_insertar_cola(car_crea(p_crea(2, 1), 3.0, 1), pl->cargasp);
    l_insertar_cola(car_crea(p_crea(3, 1), 4.0, 2), pl->cargasp);   // another hypothesis
    l_insertar_cola(carl_crea(p_crea(0, 2), p_crea(6, 2), 1.5, 1), pl->cargasl);
    // a surface load as the load entry makes it: an outline, an empty kept list
    lista_t *rectangulo = l_crear();
    for (const punto_t &q : {punto_t{1, 1}, punto_t{1, 3}, punto_t{5, 3}, punto_t{5, 1}})
        l_insertar_cola(p_crea(q.x, q.y), rectangulo);
    l_insertar_cola(car_crea(co_crea(co_crea_recinto(rectangulo), NULL, NULL), 5.0, 1), pl->cargass);
    defplano_planta_t p = prueba_plano_planta();
    p.ot_cargas = 1;
    p.cargas_puntuales.con = p.cargas_lineales.con = p.cargas_superficiales.con = 1;
    for (BYTE hipotesis : {BYTE(1), BYTE(9)}) {
        s_cargas = cargas_t{};
        sp_servicios_t sv = {};
        sv.carga_puntual = [](vplan_salida_t *s, double, double, double x, double y, double, BYTE, double) {
            s_cargas.puntuales++;
            vplan_circulo(s, x / 50, y / 50, 0.001);
        };
        sv.carga_lineal = [](vplan_salida_t *, double, double, const punto_t *, const punto_t *, double, BYTE, BYTE) {
            s_cargas.lineales++;
        };
        sv.carga_superficial = [](vplan_salida_t *, double, double, lista_t *puntos, double cx, double cy, double,
                                  BYTE, BYTE) {
            s_cargas.superficiales++;
            s_cargas.puntos = l_longitud(puntos);
            s_cargas.cx = cx, s_cargas.cy = cy;
        };
        sv.nombre_hipotesis = [](obra_t *, int16_t h) -> const char * { return h == 1 ? "Peso propio" : nullptr; };
        sp_registra_servicios(&sv);
        ASSERT_EQ(prueba_hoja_fpl("/PLANOS/CARGAS.FPL", pl, &p, 50, hipotesis), 1);
        prueba_fpl_t f = prueba_lee_fpl("/PLANOS/CARGAS.FPL");
        EXPECT_EQ(s_cargas.puntuales, hipotesis == 1 ? 2 : 0);
        EXPECT_EQ(s_cargas.lineales, hipotesis == 1 ? 1 : 0);
        EXPECT_EQ(s_cargas.superficiales, hipotesis == 1 ? 1 : 0);
        if (hipotesis == 1) {
            EXPECT_EQ(s_cargas.puntos, 4);
            EXPECT_NEAR(s_cargas.cx, 3.0, 1e-9);
            EXPECT_NEAR(s_cargas.cy, 2.0, 1e-9);
        }
        EXPECT_EQ(f.circulos_de(90), hipotesis == 1 ? 2 : 0);
        ASSERT_EQ(f.textos_de(94), 1);
        for (const prueba_texto_fpl_t &t : f.textos)
            if (t.capa == 94) {
                EXPECT_EQ(t.texto, hipotesis == 1 ? "Peso propio" : "Hipotesis sin nombre");
            }
    }
}

/* ---------------------------------------------------------------- column labels */

// The test job with group 1 of three floors (floors 1 to 3; group 2 is
// floor 4) and column P1 changing its section up the building: a circle of
// 0.50 at floor 1, 30/30 at floors 2 and 3, 25/50 at floor 4.
void obra_de_secciones()
{
    obra_libera(&vdefObra);
    prueba_trabex_plantas_grupo1(3);
    prueba_trabex_crea_obra(&vdefObra, "/OBRAS/PRUEBA.Q8A");
    prueba_trabex_plantas_grupo1(1);
    pilar_t *p1 = &vdefObra.pilar[0];
    ASSERT_EQ(p1->primeraPlanta, 0);
    ASSERT_EQ(p1->numPlantas, 4);
    descpiez_t *const piezas[] = {descpiez_crea_hormigon_circular(0.50), descpiez_crea_hormigon_rectangular(0.30, 0.30),
                                  descpiez_crea_hormigon_rectangular(0.30, 0.30), descpiez_crea_hormigon_rectangular(0.25, 0.50)};
    for (int k = 0; k < 4; k++) {
        descpiez_libera(p1->planta[k].pieza, nullptr);
        p1->planta[k].pieza = piezas[k];
    }
}

const std::string CIRCULO_50 = "(\xED" "50)";

// A label box per range of floors: the name on layer 4, a line a section on
// layer 5 from the highest floor down, the count "(n)" only with more than
// one section; a column that ends in the range loses its last floor.
TEST_F(Planos, EtiquetasDePilaresConSecciones)
{
    obra_de_secciones();
    m_altRefPilares = 0.2f;
    struct caso_t {
        uint16_t grupo;
        int16_t primera, ultima;
        int lineas;   // of sections
        std::vector<std::string> textos;
    };
    const caso_t casos[] = {
        {1, 1, 4, 3, {"(25/50)", "(30/30)", "(2)", CIRCULO_50}},
        {1, 2, 3, 1, {"(30/30)"}},
        {1, 1, 2, 2, {"(30/30)", CIRCULO_50}},
        {2, 3, 4, 1, {"(30/30)"}},   // P1 ends at floor 4
        {1, 0, 0, 0, {}},            // no range: the name alone
    };
    int k = 0;
    for (const caso_t &c : casos) {
        SCOPED_TRACE(testing::Message() << "grupo " << c.grupo << " " << c.primera << ".." << c.ultima);
        planta_uni_t *pl = grupo(c.grupo);
        bigpilar_t *bp = static_cast<bigpilar_t *>(l_cabeza(pl_pilares(pl)));
        ASSERT_STREQ(bp_nombre(bp), "P1");
        const std::string ruta = "/PLANOS/ETIQ" + std::to_string(k++) + ".FPL";
        abre_plan(ruta.c_str(), 2);
        punto_t p = {1, 1};
        double W = 0, H = 0;
        pu_etiqueta_pilar(salida_, bp, &p, 8, c.primera, c.ultima, CIERTO, FALSO, FALSO, &W, &H, plumas_, 1);
        fpx_cierra_plano(salida_);
        plv_libera_elementos(nullptr);
        EXPECT_NEAR(H, 0.2 + 0.1 * c.lineas, 1e-6);
        prueba_fpl_t f = prueba_lee_fpl(ruta.c_str());
        ASSERT_FALSE(f.textos.empty());
        EXPECT_EQ(f.textos[0].texto, "P1");
        EXPECT_EQ(f.textos[0].capa, 4);
        EXPECT_NEAR(f.textos[0].y, 1 - 0.1, 1e-5);   // anchor 8: the top at the point, the name h/2 below
        std::vector<std::string> resto;
        for (size_t i = 1; i < f.textos.size(); i++) {
            resto.push_back(f.textos[i].texto);
            EXPECT_EQ(f.textos[i].capa, 5);
            EXPECT_NEAR(f.textos[i].alto, 0.1, 1e-4);
        }
        EXPECT_EQ(resto, c.textos);
    }
}

// Setting-out sheets of group 1 of that job: the label of P1 gives its
// sections over the sheet's range of floors, per group (floors 1 to 4) or
// per floor (the floor and the one above).
TEST_F(Planos, SeccionesDePilarEnHojasDeReplanteo)
{
    obra_de_secciones();
    m_altRefPilares = 0.2f;
    struct caso_t {
        int16_t por_grupo, planta;
        std::vector<std::string> textos;
    };
    const caso_t casos[] = {
        {1, 0, {"(25/50)", "(30/30)", "(2)", CIRCULO_50}},
        {0, 1, {"(30/30)", CIRCULO_50}},
        {0, 2, {"(30/30)"}},
        {0, 3, {"(25/50)", "(30/30)"}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(testing::Message() << "por_grupo " << c.por_grupo << " planta " << c.planta);
        planta_uni_t *pl = grupo(1);
        defplano_planta_t p = prueba_plano_planta();
        replanteo_t r = prueba_replanteo();
        r.por_grupo = c.por_grupo;
        r.dim_pilares = 1;
        prueba_salidas_replanteo_t o(&r);
        prueba_fp_reinicia();
        vdef_asigna_posicion_planta_activa(c.planta);
        ASSERT_EQ(prueba_hoja_fpl("/PLANOS/SECC.FPL", pl, &p, 50, 0, &o.salidas), 1);
        prueba_fpl_t f = prueba_lee_fpl("/PLANOS/SECC.FPL");
        ASSERT_TRUE(f.completo);
        // P1's label: the texts of layers 4 and 5 on the quarter of the plan round (0, 0)
        std::vector<std::string> nombres, secciones;
        for (const prueba_texto_fpl_t &t : f.textos)
            if (t.x < 3.0 / 50 && t.y < 2.5 / 50) {
                if (t.capa == 4) nombres.push_back(t.texto);
                if (t.capa == 5) secciones.push_back(t.texto);
            }
        EXPECT_EQ(nombres, std::vector<std::string>{"P1"});
        EXPECT_EQ(secciones, c.textos);
    }
}

/* ---------------------------------------------------------------- DXF */

// The groups of a DXF file, code and value a pair.
std::vector<std::pair<int, std::string>> grupos_dxf(const std::string &texto)
{
    std::vector<std::pair<int, std::string>> g;
    std::istringstream in(texto);
    std::string c, v;
    while (std::getline(in, c) && std::getline(in, v)) {
        if (!c.empty() && c.back() == '\r') c.pop_back();
        if (!v.empty() && v.back() == '\r') v.pop_back();
        g.push_back({std::stoi(c), v});
    }
    return g;
}

// A DXF sheet against the plot file of the same sheet: every layer of the
// plot file in the DXF's table by name, as many lines, circles and texts on
// each; the file is left for the independent audit under nombre.
void compara_dxf_con_fpl(const char *dxf, const prueba_fpl_t &f, const char *nombre)
{
    std::vector<unsigned char> b = lee_bytes(dxf);
    ASSERT_FALSE(b.empty());
    auto g = grupos_dxf(std::string(b.begin(), b.end()));
    std::map<std::string, std::array<int, 3>> por_capa;
    std::map<std::string, int> por_tipo;
    std::set<std::string> tabla;
    bool entidades = false;
    for (size_t i = 0; i < g.size(); i++) {
        if (g[i] == std::make_pair(2, std::string("ENTITIES"))) entidades = true;
        if (!entidades && g[i].first == 0 && g[i].second == "LAYER" && i + 1 < g.size()) tabla.insert(g[i + 1].second);
        if (!entidades || g[i].first != 0) continue;
        const std::string tipo = g[i].second;
        if (tipo != "LINE" && tipo != "CIRCLE" && tipo != "TEXT") continue;
        por_tipo[tipo]++;
        for (size_t k = i + 1; k < g.size() && g[k].first != 0; k++)
            if (g[k].first == 8) por_capa[g[k].second][tipo == "LINE" ? 0 : tipo == "CIRCLE" ? 1 : 2]++;
    }
    for (auto &[n, nombreCapa] : f.capas) EXPECT_EQ(tabla.count(nombreCapa), 1u) << nombreCapa;
    for (auto &[n, cuenta] : f.cuentas) EXPECT_EQ(por_capa[f.capas.at(n)], cuenta) << f.capas.at(n);

    // for the independent audit
    const char *carpeta = std::getenv("PRUEBA_AUDITORIA_DXF");
    if (carpeta != nullptr && carpeta[0] != 0) {
        char ruta[VELK_MAX_PATH];
        vdir_ruta_sistema(dxf, ruta);
        std::string base = std::string(carpeta) + "/" + nombre;
        std::filesystem::copy_file(ruta, base + ".dxf", std::filesystem::copy_options::overwrite_existing);
        std::string j = "{\"cuentas\": {";
        bool primero = true;
        for (auto &[k, v] : por_tipo) j += (primero ? "\"" : ", \"") + k + "\": " + std::to_string(v), primero = false;
        j += "}, \"capas\": [";
        primero = true;
        for (auto &[n, nombreCapa] : f.capas) j += (primero ? "\"" : ", \"") + nombreCapa + "\"", primero = false;
        j += "], \"muestras\": []}\n";
        std::ofstream(base + ".json") << j;
    }
}

// The same sheet on the DXF channel.
TEST_F(Planos, HojaDePlantaEnDxf)
{
    planta_uni_t *pl = grupo(1);
    defplano_planta_t p = prueba_plano_planta();
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/HOJA.FPL", pl, &p, 50), 1);
    ASSERT_EQ(prueba_hoja_dxf("/PLANOS/HOJA.DXF", pl, &p, 50), 1);
    compara_dxf_con_fpl("/PLANOS/HOJA.DXF", prueba_lee_fpl("/PLANOS/HOJA.FPL"), "Planos.HojaDePlantaEnDxf");
}

// The sheet's layers come from the floor plans' layer table: names and
// colours of its defaults, and a layer the user renamed and recoloured in
// PLANTA.CAP reaches the sheet's DXF.
TEST_F(Planos, CapasDeLaTablaDePlantaYSusCambios)
{
    plv_inicia_elementos(nullptr, 0);
    defplano_planta_t p = prueba_plano_planta();
    BYTE plumas[PLV_NUM_ELEMENTOS], colores[PLV_NUM_ELEMENTOS];
    sp_plumas_plano(plumas, colores, &p, 50, nullptr);
    ASSERT_NE(plvElementos[0].capa, nullptr);
    EXPECT_STREQ(plvElementos[0].capa, "Ejes_de_pilares");   // 347's layer, colour 1
    EXPECT_EQ(colores[0], 1);
    EXPECT_STREQ(plvElementos[6].capa, "Vigas");   // 358's, colour 5
    EXPECT_EQ(colores[6], 5);
    plv_libera_elementos(nullptr);

    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/PLANTA.CAP"),
                          "0;\tVersion\r\nPlanos de planta\r\n1;\tNombres\r\n358;\tVigas\r\nVIGAS_USUARIO\r\n"
                          "1;\tColores\r\n358;\tVigas\r\n9\r\n");
    plv_inicia_elementos(nullptr, 0);
    sp_plumas_plano(plumas, colores, &p, 50, nullptr);
    EXPECT_STREQ(plvElementos[6].capa, "VIGAS_USUARIO");
    EXPECT_EQ(colores[6], 9);
    plv_libera_elementos(nullptr);
    planta_uni_t *pl = grupo(1);
    ASSERT_EQ(prueba_hoja_dxf("/PLANOS/CAPAS.DXF", pl, &p, 50), 1);
    const std::vector<unsigned char> b = lee_bytes("/PLANOS/CAPAS.DXF");
    bool capa = false;
    std::string color;   // the renamed layer's colour in the DXF's layer table
    const auto g = grupos_dxf(std::string(b.begin(), b.end()));
    for (size_t i = 0; i < g.size(); i++) {
        capa = capa || (g[i].first == 8 && g[i].second == "VIGAS_USUARIO");
        if (g[i] != std::make_pair(0, std::string("LAYER"))) continue;
        std::string nombre, c;
        for (size_t k = i + 1; k < g.size() && g[k].first != 0; k++) {
            if (g[k].first == 2) nombre = g[k].second;
            if (g[k].first == 62) c = g[k].second;
        }
        if (nombre == "VIGAS_USUARIO") color = c;
    }
    EXPECT_TRUE(capa);
    color.erase(std::remove(color.begin(), color.end(), ' '), color.end());
    EXPECT_EQ(color, "9");
    // the same sheet as a plot file, its layers and counts left with the DXF for the independent audit
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/CAPAS.FPL", pl, &p, 50), 1);
    const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/CAPAS.FPL");
    bool enFpl = false;
    for (const auto &[n, nombre] : f.capas) enFpl = enFpl || nombre == "VIGAS_USUARIO";
    EXPECT_TRUE(enFpl);
    compara_dxf_con_fpl("/PLANOS/CAPAS.DXF", f, "Planos.CapaRenombradaEnDxf");
}

// The setting-out sheet on the DXF channel: the layers and entities of its
// plot file, left for the independent audit.
TEST_F(Planos, HojaDeReplanteoEnDxf)
{
    planta_uni_t *pl = grupo(1, CIERTO);
    defplano_planta_t p = prueba_plano_planta();
    replanteo_t r = prueba_replanteo();
    r.dim_pilares = 1;
    prueba_salidas_replanteo_t o(&r);
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/REPL.FPL", pl, &p, 50, 0, &o.salidas), 1);
    ASSERT_EQ(prueba_hoja_dxf("/PLANOS/REPL.DXF", pl, &p, 50, &o.salidas), 1);
    const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/REPL.FPL");
    EXPECT_GT(f.lineas_de(1), 0);
    compara_dxf_con_fpl("/PLANOS/REPL.DXF", f, "Planos.HojaDeReplanteoEnDxf");
}

// Shear wall M1 of the test job, straight from (x1, y) to (x2, y), 0.30
// thick, from the foundation to the top (two parts, one span), and its
// record in the floor pl as a load makes it.
void pantalla_en(planta_uni_t *pl, double x1, double x2, double y)
{
    prueba_pantalla_recta(&vdefObra, "M1", x1, x2, y, 0, PRUEBA_TRABEX_GRUPOS);
    vdef_actualiza_num_pantallas();
    confgce_crea(0);   // the generation places the wall's beams with the floor mode's options
    pau_generar_pantallas_de_grupo(vdef_num_pantallas(), pl_nGrupo_planta(pl), pl, NULL);
    confgce_libera();
}

// A setting-out sheet of group 1 with shear wall M1 on (1, 7)-(5, 7), which
// continues through the group: its contour goes on layer 1 with the column
// outlines, once as the floor's and once as continuing into the floor
// above, a wall of two parts drawn once; the hatch between its contours
// below and above goes once, with the continuing kind, beside the columns'.
// The same sheet on the DXF channel matches the plot file layer by layer
// (left for the independent audit).
TEST_F(Planos, PantallaEnHojaDeReplanteo)
{
    planta_uni_t *pl = grupo(1);
    pantalla_en(pl, 1.0, 5.0, 7.0);
    ASSERT_EQ(l_longitud(pl_pantallas(pl)), 1);
    const pantalla_uni_t *paun = static_cast<const pantalla_uni_t *>(l_cabeza(pl_pantallas(pl)));
    ASSERT_EQ(paun->npilares, 2);
    ASSERT_EQ(paun->ncontornos, 1);
    const int lados = l_longitud(paun->contornos[0]);
    ASSERT_GE(lados, 4);
    ASSERT_NE(vdefObra.datosRes.opcPil, nullptr);
    vdefObra.datosRes.opcPil->rayado_nace = 1;
    vdefObra.datosRes.opcPil->rayado_continua = 2;
    vdefObra.datosRes.opcPil->rayado_muere = 1;
    m_altRefPilares = 0.2f;
    defplano_planta_t p = prueba_plano_planta();
    replanteo_t r = prueba_replanteo();
    prueba_salidas_replanteo_t o(&r);
    p.rayado.con = 1;
    prueba_fp_reinicia();
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/MURO.FPL", pl, &p, 50, 0, &o.salidas), 1);
    const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/MURO.FPL");
    ASSERT_TRUE(f.completo);
    auto en_muro = [](double y) { return std::fabs(y * 50 - 7.0) <= 0.15 + 1e-6; };
    std::map<int, int> muro;   // layer -> segments of the wall
    for (const auto &l : f.lineas)
        if (en_muro(l[1]) && en_muro(l[3]) && int(l[4]) != 3) muro[int(l[4])]++;   // hatches below
    EXPECT_EQ(muro, (std::map<int, int>{{1, 2 * lados}}));
    EXPECT_EQ(f.lineas_de(1), 32 + 2 * lados);   // the columns' outlines, on the floor and above
    // the wall's outline, from its contour lines, and the columns': each
    // carries the continuing kind's crossing stripes, nothing outside them
    poligono_m_t muro_m;
    double x1 = DBL_MAX, x2 = -DBL_MAX, y1 = DBL_MAX, y2 = -DBL_MAX;
    for (const auto &l : f.lineas)
        if (int(l[4]) == 1 && en_muro(l[1]) && en_muro(l[3]))
            for (int i : {0, 2})
                x1 = std::min(x1, l[i] * 50), x2 = std::max(x2, l[i] * 50), y1 = std::min(y1, l[i + 1] * 50),
                y2 = std::max(y2, l[i + 1] * 50);
    EXPECT_NEAR(x2 - x1, 4.0, 0.5);
    muro_m = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    std::vector<poligono_m_t> contornos = contornos_pilares(pl);
    ASSERT_EQ(contornos.size(), size_t(PRUEBA_TRABEX_PILARES));
    contornos.push_back(muro_m);
    const std::vector<std::map<int, int>> rayas = rayas_por_contorno(f.lineas, 3, 50, contornos);
    int total = 0;
    for (size_t k = 0; k < contornos.size(); k++) {
        EXPECT_EQ(rayas[k], rayado_esperado(contornos[k], 2)) << "contorno " << k;
        for (const auto &[a, n] : rayas[k]) total += n;
    }
    EXPECT_GE(rayas.back().at(45), 35);   // (4 + 0.3) / sqrt 2 / 0.08: the wall's hatch, once
    EXPECT_EQ(f.lineas_de(3), total);
    ASSERT_EQ(prueba_hoja_dxf("/PLANOS/MURO.DXF", pl, &p, 50, &o.salidas), 1);
    compara_dxf_con_fpl("/PLANOS/MURO.DXF", f, "Planos.PantallaEnHojaDeReplanteo");
}

// Every family of references and labels on one floor-plan sheet, each on
// its layer, in the plot file and in the DXF: column references (row 4),
// beam labels (9), trimmer references (11), the slab's number and depth
// (14), level marks (15) and joist lengths (28), on the test job's floor
// with its one-way panel of joists of three lengths and a stepped solid slab.
TEST_F(Planos, HojaConTodasLasFamilias)
{
    planta_uni_t *pl = grupo(1, CIERTO);
    panyo_t *uni = static_cast<panyo_t *>(l_cabeza(pl->panyos));
    ASSERT_NE(uni, nullptr);
    if (uni->viguetas == NULL) uni->viguetas = l_crear();
    const double largos[] = {3.0, 3.0, 2.5, 2.0};
    for (int i = 0; i < 4; i++)
        l_insertar_cola(vt_crea(p_crea(0.3, 0.7 + 0.7 * i), p_crea(0.3 + largos[i], 0.7 + 0.7 * i), 1), uni->viguetas);
    panyo_t *losa = losa_suelta(pl);
    losa->desnivel = 15;   // stepped
    array_t *apoyos = rpb_apoyos_brochales(pl);
    ASSERT_GT(fil_componentes(apoyos), 0);
    ASSERT_TRUE(ap_asigna_referencia("B1", static_cast<apoyo_t *>(fil_componente(apoyos, 1))));
    arr_DestruirSiExiste(apoyos);
    rpb_reinicia();
    optrm_reinicia();
    rpb_registra_en_planos();
    optrm_registra_en_planos();
    defplano_planta_t p = prueba_plano_planta();
    p.referencia.con = p.dimensiones.con = p.ref_brochales.con = p.num_y_tram.con = p.canto.con = 1;
    p.desnivel.con = p.long_vig.con = 1;
    p.desnivel_o_cota = 1;
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/TODAS.FPL", pl, &p, 50), 1);
    ASSERT_EQ(prueba_hoja_dxf("/PLANOS/TODAS.DXF", pl, &p, 50), 1);
    optrm_reinicia();
    rpb_reinicia();
    const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/TODAS.FPL");
    ASSERT_TRUE(f.completo);
    for (int fila : {4, 9, 11, 14, 15, 28}) {
        EXPECT_EQ(f.capas.count(fila), 1u) << "row " << fila;
        EXPECT_GT(f.textos_de(fila), 0) << "row " << fila;
    }
    std::set<std::string> textos;
    for (const prueba_texto_fpl_t &t : f.textos) textos.insert(t.texto);
    EXPECT_EQ(textos.count("B1"), 1u);
    EXPECT_EQ(textos.count("+0.15"), 1u);
    EXPECT_EQ(textos.count("L = 3.00 (2)"), 1u);
    compara_dxf_con_fpl("/PLANOS/TODAS.DXF", f, "Planos.HojaConTodasLasFamilias");
}

/* ---------------------------------------------------------------- the plans entry */

struct corrida_t {
    int llamadas = 0;
    int32_t numGrupos = 0, numPlantas = 0;
    std::vector<std::string> plantas;
    int16_t prog = 0, modo = -1;
    fncPlantas_t fnc = {};
};
corrida_t s_corrida;

// The selection gets the job's names and the callback table; without the
// beam-drawing program's list the continuation does nothing and answers 0.
TEST_F(Planos, EntradaDePlanos)
{
    s_corrida = corrida_t{};
    sp_servicios_t sv = {};
    sv.selecciona_planos = [](obra_t *, int32_t ng, int32_t np, const int32_t *, const char *, char *const *,
                              char *const *nombrePlanta, int16_t prog, const char *, int16_t modo, const char *,
                              const fncPlantas_t *fnc) -> int16_t {
        s_corrida.llamadas++;
        s_corrida.numGrupos = ng, s_corrida.numPlantas = np, s_corrida.prog = prog, s_corrida.modo = modo;
        for (int32_t i = 0; i <= np; i++) s_corrida.plantas.push_back(nombrePlanta[i] ? nombrePlanta[i] : "");
        s_corrida.fnc = *fnc;
        return 0;
    };
    sv.vuelve_de_planos_de_vigas = [](BOOL) -> BOOL { return FALSO; };
    sv.continua_planos = [](obra_t *, int32_t, int32_t, const int32_t *, const char *, char *const *, char *const *,
                            int16_t, const char *, int16_t, const char *, const fncPlantas_t *) -> int16_t {
        s_corrida.llamadas += 100;
        return 1;
    };
    sp_registra_servicios(&sv);
    EXPECT_EQ(sp_planos(0, BATCH_COMPONER, nullptr), 0);
    EXPECT_EQ(s_corrida.llamadas, 0);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("OBRAS/PRUEBA.DAT")));   // nothing waited: nothing made
    EXPECT_EQ(sp_planos(1, BATCH_COMPONER, nullptr), 0);
    EXPECT_EQ(s_corrida.llamadas, 1);
    EXPECT_TRUE(std::filesystem::is_directory(unidad.en("OBRAS/PRUEBA.DAT")));   // beside the job
    EXPECT_EQ(s_corrida.numGrupos, vdefObra.numGrupos);
    EXPECT_EQ(s_corrida.plantas.size(), size_t(vdefObra.numPlantas) + 1);
    EXPECT_EQ(s_corrida.prog, PRG_TRABEX);
    EXPECT_EQ(s_corrida.modo, BATCH_COMPONER);
    EXPECT_EQ(s_corrida.fnc.pln_plano_de_planta, &pln_plano_de_planta);
    EXPECT_EQ(s_corrida.fnc.pln_plano_de_planta_inicio, &pln_plano_de_planta_inicio);
    EXPECT_EQ(s_corrida.fnc.pln_plano_de_planta_fin, &pln_plano_de_planta_fin);
    EXPECT_EQ(s_corrida.fnc.pln_aceros_de_armaduras_predeterminadas, &pln_aceros_de_armaduras_predeterminadas);
    EXPECT_NE(s_corrida.fnc.pln_fin_destruir_y_salir, nullptr);
    EXPECT_EQ(s_corrida.fnc.pln_plano_planta, nullptr);   // the construction drawings' slots
    // the continuation runs when the list is there
    sv.vuelve_de_planos_de_vigas = [](BOOL) -> BOOL { return CIERTO; };
    sp_registra_servicios(&sv);
    EXPECT_EQ(sp_planos(0, BATCH_NO, nullptr), 1);
    EXPECT_EQ(s_corrida.llamadas, 101);
    // the floor program's batch calls: pending plans are the continuation,
    // the composition the selection in its mode
    EXPECT_TRUE(pln_hay_planos_pendientes(0, BATCH_COMPONER, nullptr));
    EXPECT_EQ(s_corrida.llamadas, 201);
    sv.vuelve_de_planos_de_vigas = [](BOOL) -> BOOL { return FALSO; };
    sp_registra_servicios(&sv);
    EXPECT_FALSE(pln_hay_planos_pendientes(0, BATCH_COMPONER, nullptr));
    EXPECT_TRUE(pln_compone_planos(BATCH_IMPRIMIR, nullptr));
    EXPECT_EQ(s_corrida.llamadas, 202);
    EXPECT_EQ(s_corrida.modo, BATCH_IMPRIMIR);
    // the floor program's drawing switch is on from the start of the floor
    // plans' drawing to its end only (the groups loaded then are not saved)
    EXPECT_FALSE(pln_dibujando_plantas());
    pln_plano_de_planta_inicio();
    EXPECT_TRUE(pln_dibujando_plantas());
    pln_plano_de_planta_fin();
    EXPECT_FALSE(pln_dibujando_plantas());
}


// A solid slab with its symbol on a 1:50 floor-plan sheet: its number sits
// inside the slab once scaled (the labels' lists are scaled by the sheet's
// writer alone), and the base reinforcement the slab results give is
// written beside the symbol for the layers the plan switches on, each on
// its own layer: upper X "sup." and lower X "inf.", nothing across.
TEST_F(Planos, LosaConSimboloYArmaduraBase)
{
    planta_uni_t *pl = grupo(1);
    losa_suelta(pl);
    optrm_reinicia();
    optrm_registra_en_planos();
    optrm_registra_armadura_resultados([](panyo_t *, planta_uni_t *, arm_base_t *arm) -> BOOL {
        const int16_t cada[4] = {200, 200, 150, 150}, fi[4] = {0, 0, 0, 0};
        armbasbi_asigna(arm, fi, cada);
        return CIERTO;
    });
    defplano_planta_t p = prueba_plano_planta();
    p.graf_losas.con = 1;
    p.num_y_tram.con = 1;
    p.abase_dibujo = ABASE_PLANO;
    p.abase_long_inf.con = p.abase_long_sup.con = 1;
    p.abase_trans_inf.con = p.abase_trans_sup.con = 0;
    const int16_t r = prueba_hoja_fpl("/PLANOS/LOSA.FPL", pl, &p, 50);
    optrm_reinicia();
    ASSERT_EQ(r, 1);
    const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/LOSA.FPL");
    ASSERT_TRUE(f.completo);
    std::vector<prueba_texto_fpl_t> base, numeros;
    for (const prueba_texto_fpl_t &t : f.textos) {
        if (t.texto.find(" c/") != std::string::npos) base.push_back(t);
        else if (t.x > 9.5 / 50 && t.x < 12.5 / 50 && t.y > -0.5 / 50 && t.y < 2.5 / 50) numeros.push_back(t);
    }
    ASSERT_EQ(numeros.size(), 2u) << "the slab's number and depth, inside it at 1:50";
    EXPECT_EQ(numeros[1].texto, "h=30");
    ASSERT_EQ(base.size(), 2u);
    EXPECT_NE(base[0].texto.find("c/200 sup."), std::string::npos) << base[0].texto;
    EXPECT_NE(base[1].texto.find("c/150 inf."), std::string::npos) << base[1].texto;
    EXPECT_NE(base[0].capa, base[1].capa);
    for (const prueba_texto_fpl_t &t : base) {
        EXPECT_LT(t.x, numeros[0].x) << "left of the symbol, along the slab";
        EXPECT_NEAR(t.y, numeros[0].y, 0.6 / 50);
    }
}

// Frame names from the floor's alignments: the alignment's own name, else
// the base name advanced to the frame (trailing blanks trimmed, a base of
// any length cut within its room), else none when no alignment carries the
// frame; the drawings row says it is not available without the plans
// environment and changes nothing.
TEST_F(Planos, NombresDePorticosYFilaDePlanos)
{
    planta_uni_t *pl = grupo(1);
    pl->alivigas = arr_Crear(0, elem_PUNTERO, 0);
    aliviga_t *a = alvi_crea(CIERTO);
    alvi_anyade_posicion(1, a, CIERTO);
    a->numero_portico = 3;
    arr_AnyadirPuntero(pl->alivigas, a);
    struct caso {
        std::string base;
        const char *nombre;
    } casos[] = {{"A1", "A3"}, {"B7   ", "B9"}, {std::string(200, 'X') + "1", nullptr}};
    for (const caso &c : casos) {
        pl_asigna_baseRotulosAlineaciones(c.base.c_str(), pl);
        char *n = sp_nombre_portico_planta(pl, 3);
        ASSERT_NE(n, nullptr) << c.base;
        if (c.nombre != nullptr) EXPECT_STREQ(n, c.nombre);
        else EXPECT_EQ(std::string(n), std::string(ALVI_MAX_NOMBRE - 1, 'X'));
        cad_libera(n);
    }
    alvi_asigna_nombre("PORTICO NORTE", a);
    char *n = sp_nombre_portico_planta(pl, 3);
    EXPECT_STREQ(n, "PORTICO NORTE");
    cad_libera(n);
    EXPECT_EQ(sp_nombre_portico_planta(pl, 2), nullptr);
    // the drawings row: nothing without the plans environment, the selection with it
    s_corrida = corrida_t{};
    EXPECT_EQ(sp_menu_planos('1', 22, nullptr), -1);
    sp_servicios_t sv = {};
    sv.selecciona_planos = [](obra_t *, int32_t, int32_t, const int32_t *, const char *, char *const *, char *const *,
                              int16_t, const char *, int16_t modo, const char *, const fncPlantas_t *) -> int16_t {
        s_corrida.llamadas++;
        s_corrida.modo = modo;
        return 0;
    };
    sp_registra_servicios(&sv);
    EXPECT_EQ(s_corrida.llamadas, 0);
    EXPECT_EQ(sp_menu_planos('1', 22, nullptr), -1);
    EXPECT_EQ(s_corrida.llamadas, 1);
    EXPECT_EQ(s_corrida.modo, BATCH_NO);
}

}   // namespace

/* ---------------------------------------------------------------- columns of adjoining floors */

// The setting-out sheet of each group, per floor and per group: the columns
// of the floor above that end or continue there drawn on layer 1 (group 1
// only: group 2 is the last), the floor selected within the group the same
// after the sheet, the labels asked for the floor range of the sheet, and a
// hatch per column with the kind of its state through the column hatching.
TEST_F(Planos, PilaresDeLaPlantaSuperiorEnElReplanteo)
{
    m_altRefPilares = 0.2f;
    ASSERT_NE(vdefObra.datosRes.opcPil, nullptr);
    vdefObra.datosRes.opcPil->rayado_nace = 1;
    vdefObra.datosRes.opcPil->rayado_continua = 2;
    vdefObra.datosRes.opcPil->rayado_muere = 1;
    struct caso_t {
        uint16_t grupo;
        int16_t por_grupo;
        int lineas;                 // on layer 1
        char tipo;                  // of every hatch
    };
    // group 1 is floor 1, group 2 floor 2; the columns run from the
    // foundation to the top, so they continue at 1 and end at 2.
    const caso_t casos[] = {
        {1, 0, 32, 'C'},
        {1, 1, 32, 'C'},
        {2, 0, 16, 'M'},
        {2, 1, 16, 'M'},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(testing::Message() << "grupo " << c.grupo << " por_grupo " << c.por_grupo);
        planta_uni_t *pl = grupo(c.grupo);
        defplano_planta_t p = prueba_plano_planta();
        replanteo_t r = prueba_replanteo();
        r.por_grupo = c.por_grupo;
        r.dim_pilares = 1;
        prueba_salidas_replanteo_t o(&r);
        p.rayado.con = 1;
        prueba_fp_reinicia();
        vdef_asigna_posicion_planta_activa(c.por_grupo ? 0 : 1);
        ASSERT_EQ(prueba_hoja_fpl("/PLANOS/REPL.FPL", pl, &p, 50, 0, &o.salidas), 1);
        EXPECT_EQ(vdef_posicion_planta_activa(), c.por_grupo ? 0 : 1);
        prueba_fpl_t f = prueba_lee_fpl("/PLANOS/REPL.FPL");
        ASSERT_TRUE(f.completo);
        EXPECT_EQ(f.lineas_de(1), c.lineas);
        EXPECT_EQ(f.textos_de(5), PRUEBA_TRABEX_PILARES);   // one section a column: the same on every floor
        // the hatches of the sheet, on layer 3: every column outline carries
        // the stripes of its state's kind, crossing for continuing ones
        const std::vector<poligono_m_t> contornos = contornos_pilares(pl);
        ASSERT_EQ(contornos.size(), size_t(PRUEBA_TRABEX_PILARES));
        const int clase = c.tipo == 'C' ? 2 : 1;
        std::vector<std::map<int, int>> rayas = rayas_por_contorno(f.lineas, 3, 50, contornos);
        int total = 0;
        for (size_t k = 0; k < contornos.size(); k++) {
            EXPECT_EQ(rayas[k], rayado_esperado(contornos[k], clase)) << "pilar " << k;
            for (const auto &[a, n] : rayas[k]) total += n;
        }
        EXPECT_GT(total, 4 * PRUEBA_TRABEX_PILARES);
        EXPECT_EQ(f.lineas_de(3), total);
        // the hatches, straight on a channel: the same stripes
        abre_plan("/PLANOS/RAYADO.FPL", 2);
        prueba_fp_reinicia();
        pu_dibuja_rayados_pilares(salida_, c.grupo, 1, 50, pl);
        EXPECT_EQ(vdef_posicion_planta_activa(), c.por_grupo ? 0 : 1);
        fpx_cierra_plano(salida_);
        plv_libera_elementos(nullptr);
        prueba_fpl_t g = prueba_lee_fpl("/PLANOS/RAYADO.FPL");
        EXPECT_EQ(int(g.lineas.size()), total);
        EXPECT_EQ(rayas_por_contorno(g.lineas, -1, 50, contornos), rayas);
    }
}

// A column hatched alone on a channel: kind 0 draws nothing and answers 0;
// kinds 1 and 2 answer 1 with one and two families of stripes 0.08 m apart
// inside the outline, whose coordinates go divided by the divisor; the
// outlines are freed either way.
TEST_F(Planos, RayadoDeUnPilarPorClase)
{
    planta_uni_t *pl = grupo(1);
    bigpilar_t *bp = static_cast<bigpilar_t *>(l_cabeza(pl_pilares(pl)));
    ASSERT_NE(vdefObra.datosRes.opcPil, nullptr);
    contPant_t c;
    pu_contorno_pilar(bp, &c);
    poligono_m_t contorno;
    for (uint16_t i = 0; i < c.contorno[0].numero; i++)
        contorno.push_back({c.contorno[0].vertice[i].x, c.contorno[0].vertice[i].y});
    pu_libera_contornos(&c);
    for (int clase : {0, 1, 2}) {
        SCOPED_TRACE(clase);
        vdefObra.datosRes.opcPil->rayado_muere = uint16_t(clase);
        vdefObra.datosRes.opcPil->rayado_continua = uint16_t(2 - clase);   // never the one taken
        abre_plan("/PLANOS/UNPILAR.FPL", 2);
        contPant_t abajo, arriba = {0, nullptr};
        pu_contorno_pilar(bp, &abajo);
        EXPECT_EQ(pu_rayado_entre_contornos(salida_, 0.0, &abajo, &arriba, 20), clase != 0 ? 1 : 0);
        EXPECT_EQ(abajo.numero, 0);   // both freed
        EXPECT_EQ(abajo.contorno, nullptr);
        fpx_cierra_plano(salida_);
        plv_libera_elementos(nullptr);
        const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/UNPILAR.FPL");
        const std::map<int, int> esperado = rayado_esperado(contorno, clase);
        EXPECT_EQ(rayas_por_contorno(f.lineas, -1, 20, {contorno})[0], esperado);
        if (clase == 0) EXPECT_TRUE(f.lineas.empty());
        else EXPECT_GE(esperado.at(45), 3);
    }
}

// The outline of a column: its four corners snapped to 0.00001 m; a
// circular column as a polygon of PU_LADOS_CIRCULO corners on its circle;
// a copy as deep as the original.
TEST_F(Planos, ContornoDePilar)
{
    planta_uni_t *pl = grupo(1);
    bigpilar_t *bp = static_cast<bigpilar_t *>(l_cabeza(pl_pilares(pl)));
    poligono_t *pg = bp_poligono(bp);
    ASSERT_NE(pg, nullptr);
    pg_vertice(1, pg)->x = 0.1234549, pg_vertice(1, pg)->y = -0.1234551;
    contPant_t c;
    pu_contorno_pilar(bp, &c);
    ASSERT_EQ(c.numero, 1);
    ASSERT_EQ(c.contorno[0].numero, pg_caras(pg));
    EXPECT_DOUBLE_EQ(c.contorno[0].vertice[0].x, 0.12345);
    EXPECT_DOUBLE_EQ(c.contorno[0].vertice[0].y, -0.12346);
    for (int i = 0; i < pg_caras(pg); i++) {
        const double x = c.contorno[0].vertice[i].x;
        EXPECT_NEAR(x * 100000, std::round(x * 100000), 1e-6);
    }
    contPant_t copia;
    pu_copia_contornos(&c, &copia);
    EXPECT_EQ(c.numero, 0);
    ASSERT_EQ(copia.numero, 1);
    EXPECT_DOUBLE_EQ(copia.contorno[0].vertice[0].x, 0.12345);
    pu_libera_contornos(&copia);
    EXPECT_EQ(copia.contorno, nullptr);

    planta_pilar_t *pp = bp_pilar_planta(bp);
    ASSERT_NE(pp, nullptr);
    descpiez_t *antes = pp->pieza;
    pp->pieza = descpiez_crea_hormigon_circular(0.4);
    ASSERT_TRUE(bp_es_circ(bp));
    pu_contorno_pilar(bp, &c);
    ASSERT_EQ(c.numero, 1);
    ASSERT_EQ(c.contorno[0].numero, PU_LADOS_CIRCULO);
    const punto_t *o = bp_centro(bp);
    for (int i = 0; i < PU_LADOS_CIRCULO; i++)
        EXPECT_NEAR(std::hypot(c.contorno[0].vertice[i].x - o->x, c.contorno[0].vertice[i].y - o->y), 0.2, 2e-5);
    pu_libera_contornos(&c);
    descpiez_libera(pp->pieza, nullptr);
    pp->pieza = antes;
}

// A column that starts at group 1 (absent below, present above) gets the
// start kind with its outline above only; the others there continue.
TEST_F(Planos, PilarQueNaceRayadoDeArranque)
{
    planta_uni_t *pl = grupo(1);
    ASSERT_NE(vdefObra.datosRes.opcPil, nullptr);
    vdefObra.datosRes.opcPil->rayado_nace = 2;
    vdefObra.datosRes.opcPil->rayado_continua = 1;
    pilar_t *p1 = &vdefObra.pilar[0];
    const pilar_t antes = *p1;
    p1->gpi = 1, p1->primeraPlanta = 1, p1->numPlantas = 1;
    const std::vector<poligono_m_t> contornos = contornos_pilares(pl);
    abre_plan("/PLANOS/NACE.FPL", 2);
    pu_dibuja_rayados_pilares(salida_, 1, 1, 1, pl);
    fpx_cierra_plano(salida_);
    *p1 = antes;
    ASSERT_EQ(contornos.size(), size_t(PRUEBA_TRABEX_PILARES));
    const std::vector<std::map<int, int>> rayas = rayas_por_contorno(prueba_lee_fpl("/PLANOS/NACE.FPL").lineas, -1, 1,
                                                                      contornos);
    // the first column of the floor is column 1, born here: crossing
    // stripes; the others continue: one family
    for (size_t k = 0; k < contornos.size(); k++)
        EXPECT_EQ(rayas[k], rayado_esperado(contornos[k], k == 0 ? 2 : 1)) << "pilar " << k;
}
