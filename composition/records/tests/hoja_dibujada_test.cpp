// A sheet as a user sees it: an A3 size (42 x 29.7 cm, margins 2.5 left and
// 0.5 elsewhere) with an 18 x 6 title block, and a 10 x 8 drawing placed in
// its usable area (the upper-left corner of the frame, (2.5, 21.2)) with its
// label fitted into its outline.  Drawn on a plot file and read back by the
// plot-file readers, and on a DXF whose groups are read here and which the
// independent audit (audita_dxf.py, with PRUEBA_AUDITORIA_DXF naming a
// folder) reads with ezdxf: the border's four corners, the frame, the title
// block's edges and its inserted plot file, the drawing's inserted cell at
// its sheet position, and the label.  Also the label's fitting into an
// outline and the format's layers from the user's layer table.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "array.h"
#include "caj.h"
#include "formato.h"
#include "interior.h"
#include "poliarray.h"
#include "polig.h"
#include "prueba_composicion.h"
#include "prueba_informes.h"
#include "velkcapa.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplf_lee.h"

namespace {

const char *const CAJETIN = "/usr/VELK/PLANOS/OBRA/CAJETIN.FPL";
const char *const DIBUJO = "/usr/VELK/PLANOS/OBRA/DIBUJO.FPL";
const char *const HOJA = "/usr/VELK/PLANOS/OBRA/HOJA.FPL";
const char *const HOJA_DXF = "/usr/VELK/PLANOS/OBRA/HOJA.DXF";

BOOL capas_de_prueba(int16_t componente, char **nombre, BYTE *color)
{
    *nombre = cad_duplica(componente == FORMARRAY_CAPA_MARCO ? "MARCO" : "LIMITES");
    *color = componente == FORMARRAY_CAPA_MARCO ? 5 : 1;
    return CIERTO;
}

BOOL capas_iguales(int16_t, char **nombre, BYTE *color)
{
    *nombre = cad_duplica("FORMATO");
    *color = 2;
    return CIERTO;
}

// What a plot file holds: its layers, the polylines (vertices, layer) and
// the lines (x1 y1 x2 y2 layer) and texts (text, x, y, height).
struct Fpl {
    std::map<int, std::string> capas;
    std::vector<std::pair<std::vector<std::array<double, 2>>, int>> polilineas;
    std::vector<std::array<double, 5>> lineas;
    struct Texto {
        std::string t;
        double x, y, alto;
    };
    std::vector<Texto> textos;
    bool completo = false;
};

Fpl lee_fpl(const char *ruta)
{
    Fpl r;
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema);
    FILE *f = fopen(sistema, "rb");
    if (f == nullptr) return r;
    int capa = 0;
    for (;;) {
        BYTE c = 0;
        BOOL fin = FALSO;
        if (vplf_lee_codigo(f, &c, &fin) < 0) break;
        int n = 0;
        switch (c) {
        case VPLF_ATRIBUTOS:
        case VPLF_SOLO_CAPA: {
            BYTE a[6];
            n = vplf_lee_atributos(f, c, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
            if (a[1] < 254) capa = a[1];
            break;
        }
        case VPLF_CAPA: {
            BYTE ca, pl, co, tl, ex;
            char *nombre = nullptr;
            n = vplf_lee_capa(f, &ca, &nombre, &pl, &co, &tl, &ex);
            r.capas[ca] = nombre != nullptr ? nombre : "";
            cad_libera(nombre);
            break;
        }
        case VPLF_LINEA: {
            double x1, y1, x2, y2;
            n = vplf_lee_linea(f, &x1, &y1, &x2, &y2);
            r.lineas.push_back({x1, y1, x2, y2, double(capa)});
            break;
        }
        case VPLF_TEXTO: {
            char *t = nullptr;
            double x, y, al, an, co, se, lo;
            BYTE j;
            n = vplf_lee_texto(f, &t, &x, &y, &j, &al, &an, &co, &se, &lo, nullptr);
            r.textos.push_back({t != nullptr ? t : "", x, y, al});
            cad_libera(t);
            break;
        }
        case VPLF_COMIENZA_POLILINEA: r.polilineas.push_back({{}, capa}); break;
        case VPLF_VERTICE: {
            double x, y;
            n = vplf_lee_vertice(f, &x, &y);
            if (!r.polilineas.empty()) r.polilineas.back().first.push_back({x, y});
            break;
        }
        case VPLF_TERMINA_POLILINEA:
        case VPLF_COMIENZA_BLOQUE:
        case VPLF_TERMINA_BLOQUE: break;
        case VPLF_FIN:
            r.completo = vplf_cola_completa(f);
            fclose(f);
            return r;
        default: n = -1; break;
        }
        if (n < 0) break;
    }
    fclose(f);
    return r;
}

void cerca(const std::array<double, 2> &p, double x, double y, const char *que)
{
    EXPECT_NEAR(p[0], x, 1e-4) << que;
    EXPECT_NEAR(p[1], y, 1e-4) << que;
}

class HojaDibujada : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
        prueba_escribe_fuente_composicion(unidad);
        // With the default layer names of the common table's legends.
        prueba_escribe_catalogo_entorno(unidad, 2300, {{797, "Marcos de leyendas"}, {799, "Textos de leyendas"}});
        // The title block's plot file: its lower edge, in metres on paper as
        // the plans fit a title block (1 to 17 cm on the sheet).
        vplan_salida_t *s = vplan_crea_salida_fpl(CAJETIN);
        vplan_define_capa(s, 0, "CERO", 1, 7, 0, 0);
        vplan_pon_capa(s, 0);
        vplan_linea(s, 0.01, 0.01, 0.17, 0.01);
        vplan_cierra_salida(s);
        // The drawing's plot file: the diagonal of its 10 x 8 outline.
        s = vplan_crea_salida_fpl(DIBUJO);
        vplan_define_capa(s, 0, "CERO", 1, 7, 0, 0);
        vplan_pon_capa(s, 0);
        vplan_linea(s, 0, 0, 10, 8);
        vplan_cierra_salida(s);

        formatos = formarray_crea_falso();
        formarray_anyade_formato(formatos, formato_crea("A3", 420, 297));
        cajetin = caj_crea(18, 6, CAJETIN);
        dibujo = prueba_rectangulo(0, 0, 10, 8);
        interior = interior_crea(DIBUJO);
        etiqueta = contorno_crea();
        contorno_pon_nombre(etiqueta, "PLANTA 1");
        contorno_ajusta(etiqueta, dibujo);
        // The drawing placed in the usable area.
        prueba_zonas_t zonas;
        array_t *util = arr_Crear(0, elem_PUNTO2D, 0);
        ASSERT_TRUE(formarray_poligono_util(formatos, 0, cajetin, util));
        zonas.anyade(util, POLIARRAY_ZONA_DIBUJO);
        array_t *region = arr_Crear(0, elem_PUNTERO, 0);
        ASSERT_GE(poliarray_busca_zona(region, dibujo, zonas.zonas, zonas.claves), 0);
        ASSERT_TRUE(poliarray_coloca(zonas.zonas, dibujo, region, &x, &y, NULL, NULL));
        poliarray_destruye(&region);
    }
    void TearDown() override
    {
        formarray_pon_capas(NULL);
        formarray_destruye(&formatos);
        caj_destruye(&cajetin);
        arr_Destruir(dibujo);
        interior_libera(&interior);
        contorno_destruye(&etiqueta);
        PruebaCajas::TearDown();
    }
    void dibuja(vplan_salida_t *s)
    {
        ASSERT_TRUE(formarray_dibuja(formatos, s, 0, FALSO, 0, cajetin, FALSO, 0, 0, CIERTO, CIERTO));
        double cx, cy;
        ASSERT_TRUE(formarray_origen_cajetin(formatos, 0, cajetin, &cx, &cy));
        array_t *claves = arr_Crear(0, elem_U_SHORT, 0);
        EXPECT_TRUE(caj_dibuja_grafico(cajetin, s, cx, cy, claves, FALSO, 0, 0, 0, NULL));
        EXPECT_EQ(interior_dibuja(interior, s, 0, 0, x, y, claves, FALSO, NULL, 0, 0, 0, 1, 0, 1, CIERTO, 0, NULL), 0u);
        contorno_dibuja(etiqueta, s, 0, 0, 0, x, y);
        arr_Destruir(claves);
    }

    formarray_t *formatos = NULL;
    caj_t *cajetin = NULL;
    array_t *dibujo = NULL;
    interior_t *interior = NULL;
    contorno_rotulo_t *etiqueta = NULL;
    double x = 0, y = 0;
};

TEST_F(HojaDibujada, LaEtiquetaCabeEnElContorno)
{
    // "PLANTA 1" is 4.0 long at height 1.  In the 10 x 8 outline the first
    // height, 8 / 3.2 = 2.5, makes it exactly 10 wide, which the zone search
    // takes for no room; the next, a = 3.45, gives 8 / 3.45, 9.275 wide, at
    // the outline's lowest, leftmost vertex (0, 0), within the search's
    // tolerance.
    EXPECT_NEAR(etiqueta->altura, 8.0 / 3.45, 1e-9);
    EXPECT_NEAR(etiqueta->longitud, 4.0 * 8.0 / 3.45, 1e-9);
    EXPECT_NEAR(etiqueta->x, 0.0, 1e-3);
    EXPECT_NEAR(etiqueta->y, 0.0, 1e-3);
    // A thin outline that no height fits leaves nothing to draw.
    contorno_rotulo_t *c = contorno_crea();
    contorno_pon_nombre(c, "UN NOMBRE MUY LARGO");
    array_t *fino = prueba_rectangulo(0, 0, 10, 0.00005);
    contorno_ajusta(c, fino);
    EXPECT_EQ(c->altura, 0.0);
    EXPECT_EQ(c->longitud, 0.0);
    arr_Destruir(fino);
    contorno_destruye(&c);
}

TEST_F(HojaDibujada, LaEtiquetaEnContornosQueNoSonUnRectanguloHolgado)
{
    // "PLANTA 1" is 4.0 long at height 1; heights go 8 / a, a from
    // 8 * 4 / w by 0.25.
    struct caso {
        const char *que;
        std::vector<std::pair<double, double>> puntos;
        double altura;
    };
    const caso casos[] = {
        // An L: the 10 x 8 box, a bottom arm 2.1 high and a left one 2 wide.
        // a = 3.2, 3.45, 3.7 give heights over 2.1; a = 3.95 gives 2.0253,
        // 8.101 wide, in the bottom arm with room.
        {"en L", {{0, 0}, {10, 0}, {10, 2.1}, {2, 2.1}, {2, 8}, {0, 8}}, 8.0 / 3.95},
        // A 10 x 7000 rectangle: a = 2800 is exactly 10 wide; a = 2800.25 is
        // 9.99911 wide, 0.00089 short of the sides, still room for the search.
        {"rectángulo casi justo", {{0, 0}, {10, 0}, {10, 7000}, {0, 7000}}, 7000.0 / 2800.25},
        // The 10 x 8 rectangle started from its upper right corner: 9.275
        // wide at a = 3.45, as from the origin.
        {"rectángulo desde otra esquina", {{10, 8}, {0, 8}, {0, 0}, {10, 0}}, 8.0 / 3.45},
    };
    for (const caso &k : casos) {
        SCOPED_TRACE(k.que);
        array_t *poli = arr_Crear(0, elem_PUNTO2D, 0);
        for (const auto &[px, py] : k.puntos) arr_AnyadirPunto2D(poli, px, py);
        contorno_rotulo_t *c = contorno_crea();
        contorno_pon_nombre(c, "PLANTA 1");
        contorno_ajusta(c, poli);
        EXPECT_NEAR(c->altura, k.altura, 1e-9);
        EXPECT_NEAR(c->longitud, 4.0 * k.altura, 1e-9);
        EXPECT_NEAR(c->x, 0.0, 1e-3);
        EXPECT_NEAR(c->y, 0.0, 1e-3);
        contorno_destruye(&c);
        arr_Destruir(poli);
    }
}

TEST_F(HojaDibujada, EnUnPlanoConSusCapas)
{
    formarray_pon_capas(capas_de_prueba);
    // The drawing took the upper-left corner of the frame.
    EXPECT_NEAR(x, 2.5, 1e-9);
    EXPECT_NEAR(y, 29.2 - 8, 1e-9);
    vplan_salida_t *s = vplan_crea_salida_fpl(HOJA);
    dibuja(s);
    vplan_cierra_salida(s);
    const Fpl f = lee_fpl(HOJA);
    ASSERT_TRUE(f.completo);
    EXPECT_EQ(f.capas.at(1), "LIMITES");
    EXPECT_EQ(f.capas.at(2), "MARCO");
    ASSERT_EQ(f.polilineas.size(), 2u);
    // The border on layer 1, its four corners; the frame on layer 2.
    const auto &borde = f.polilineas[0];
    EXPECT_EQ(borde.second, 1);
    ASSERT_GE(borde.first.size(), 4u);
    cerca(borde.first[0], 0, 0, "borde 0");
    cerca(borde.first[1], 42, 0, "borde 1");
    cerca(borde.first[2], 42, 29.7, "borde 2");
    cerca(borde.first[3], 0, 29.7, "borde 3");
    const auto &marco = f.polilineas[1];
    EXPECT_EQ(marco.second, 2);
    ASSERT_GE(marco.first.size(), 4u);
    cerca(marco.first[0], 2.5, 0.5, "marco 0");
    cerca(marco.first[2], 41.5, 29.2, "marco 2");
    // The title block's edges from its corner (23.5, 0.5): up 6, right 18;
    // its plot file's line at (24.5, 1.5)-(40.5, 1.5); the drawing's cell at
    // the placement, its diagonal (2.5, 21.2)-(12.5, 29.2).
    ASSERT_EQ(f.lineas.size(), 4u);
    const std::array<double, 4> lineas[] = {
        {23.5, 0.5, 23.5, 6.5}, {23.5, 6.5, 41.5, 6.5}, {24.5, 1.5, 40.5, 1.5}, {2.5, 21.2, 12.5, 29.2}};
    for (size_t k = 0; k < 4; k++) {
        cerca({f.lineas[k][0], f.lineas[k][1]}, lineas[k][0], lineas[k][1], "linea, inicio");
        cerca({f.lineas[k][2], f.lineas[k][3]}, lineas[k][2], lineas[k][3], "linea, fin");
    }
    // The label at the drawing's lower-left corner.
    ASSERT_EQ(f.textos.size(), 1u);
    EXPECT_EQ(f.textos[0].t, "PLANTA 1");
    EXPECT_NEAR(f.textos[0].x, 2.5, 1e-3);
    EXPECT_NEAR(f.textos[0].y, 21.2, 1e-3);
    EXPECT_NEAR(f.textos[0].alto, 8.0 / 3.45, 1e-3);
}

TEST_F(HojaDibujada, BordeYMarcoEnUnaCapaCuandoSeLlamanIgual)
{
    formarray_pon_capas(capas_iguales);
    vplan_salida_t *s = vplan_crea_salida_fpl(HOJA);
    ASSERT_TRUE(formarray_dibuja(formatos, s, 0, FALSO, 0, cajetin, FALSO, 0, 0, CIERTO, CIERTO));
    vplan_cierra_salida(s);
    const Fpl f = lee_fpl(HOJA);
    EXPECT_EQ(f.capas, (std::map<int, std::string>{{1, "FORMATO"}}));
    ASSERT_EQ(f.polilineas.size(), 2u);
    EXPECT_EQ(f.polilineas[0].second, 1);
    EXPECT_EQ(f.polilineas[1].second, 1);
}

// The DXF's entities in order: their type and their group values.
struct EntidadDxf {
    std::string tipo;
    std::vector<std::pair<int, std::string>> grupos;
};

std::vector<EntidadDxf> entidades_dxf(const std::string &t)
{
    std::vector<std::string> l;
    for (size_t p = 0; p < t.size();) {
        size_t e = t.find('\n', p);
        std::string x = t.substr(p, e == std::string::npos ? std::string::npos : e - p);
        if (!x.empty() && x.back() == '\r') x.pop_back();
        l.push_back(x);
        p = e == std::string::npos ? t.size() : e + 1;
    }
    std::vector<EntidadDxf> r;
    bool en_entidades = false;
    for (size_t i = 0; i + 1 < l.size(); i += 2) {
        const int codigo = std::atoi(l[i].c_str());
        const std::string &v = l[i + 1];
        if (codigo == 2 && v == "ENTITIES") en_entidades = true;
        if (!en_entidades) continue;
        if (codigo == 0 && v == "ENDSEC") break;
        if (codigo == 0 && v != "VERTEX" && v != "SEQEND") r.push_back({v, {}});
        else if (!r.empty()) r.back().grupos.push_back({codigo, v});
    }
    return r;
}

TEST_F(HojaDibujada, EnUnDxfLeidoPorLaAuditoria)
{
    formarray_pon_capas(capas_de_prueba);
    vplan_salida_t *s = vplan_crea_salida_dxf(HOJA_DXF, 1, "", "txt", CIERTO, CIERTO);
    ASSERT_NE(s, nullptr);
    vplan_define_capa(s, 0, "DEFECTO", 1, 7, 0, 0);
    vplan_pon_capa(s, 0);
    dibuja(s);
    vplan_cierra_salida(s);
    const std::filesystem::path fichero = unidad.en("usr/VELK/PLANOS/OBRA/HOJA.DXF");
    const std::vector<EntidadDxf> e = entidades_dxf(UnidadPrueba::lee(fichero));
    // Border and frame as polylines, the title block's two edges, its plot
    // file's line, the drawing's diagonal and the label.
    std::vector<std::string> tipos;
    for (const EntidadDxf &x : e) tipos.push_back(x.tipo);
    ASSERT_EQ(tipos, (std::vector<std::string>{"POLYLINE", "POLYLINE", "LINE", "LINE", "LINE", "LINE", "TEXT"}));
    const auto valor = [](const EntidadDxf &x, int codigo, int vez) {
        for (const auto &g : x.grupos)
            if (g.first == codigo && vez-- == 0) return std::stod(g.second);
        return -1e300;
    };
    // The border's third vertex is the sheet's upper-right corner.
    EXPECT_NEAR(valor(e[0], 10, 3), 42, 1e-4);
    EXPECT_NEAR(valor(e[0], 20, 3), 29.7, 1e-4);
    EXPECT_NEAR(valor(e[5], 10, 0), 2.5, 1e-4);
    EXPECT_NEAR(valor(e[5], 20, 0), 21.2, 1e-4);
    EXPECT_NEAR(valor(e[5], 11, 0), 12.5, 1e-4);
    EXPECT_NEAR(valor(e[5], 21, 0), 29.2, 1e-4);

    // For the audit: what ezdxf must find.
    const char *carpeta = std::getenv("PRUEBA_AUDITORIA_DXF");
    if (carpeta == nullptr || carpeta[0] == 0) return;
    const std::string base = std::string(carpeta) + "/HojaDibujada.EnUnDxfLeidoPorLaAuditoria";
    std::filesystem::copy_file(fichero, base + ".dxf", std::filesystem::copy_options::overwrite_existing);
    UnidadPrueba::escribe(
        base + ".json",
        "{\"cuentas\": {\"LINE\": 4, \"POLYLINE\": 2, \"TEXT\": 1}, \"capas\": [\"LIMITES\", \"MARCO\"], "
        "\"muestras\": [{\"i\": 5, \"tipo\": \"LINE\", \"atributo\": \"dxf.start\", \"valor\": [2.5, 21.2, 0]}, "
        "{\"i\": 5, \"tipo\": \"LINE\", \"atributo\": \"dxf.end\", \"valor\": [12.5, 29.2, 0]}, "
        "{\"i\": 2, \"tipo\": \"LINE\", \"atributo\": \"dxf.start\", \"valor\": [23.5, 0.5, 0]}, "
        "{\"i\": 6, \"tipo\": \"TEXT\", \"atributo\": \"dxf.text\", \"texto\": \"PLANTA 1\"}]}\n");
}

// The user's common layer table behind the format: by default the border
// on "Textos de leyendas" (colour 2) and the frame on "Marcos de leyendas"
// (colour 1); a COMUN.CAP that renames the frame's layer puts the frame on
// the user's name, as ezdxf reads the DXF.
TEST_F(HojaDibujada, ConLaTablaDeCapasDelUsuario)
{
    formarray_pon_capas(NULL);
    vplan_salida_t *s = vplan_crea_salida_fpl(HOJA);
    ASSERT_TRUE(formarray_dibuja(formatos, s, 0, FALSO, 0, cajetin, FALSO, 0, 0, CIERTO, CIERTO));
    vplan_cierra_salida(s);
    const Fpl f = lee_fpl(HOJA);
    EXPECT_EQ(f.capas, (std::map<int, std::string>{{1, "Textos de leyendas"}, {2, "Marcos de leyendas"}}));
    ASSERT_EQ(f.polilineas.size(), 2u);
    EXPECT_EQ(f.polilineas[0].second, 1);
    EXPECT_EQ(f.polilineas[1].second, 2);

    capas_t capas;
    capa_capas_por_defecto(CAPAS_COMUNES, &capas);
    uint16_t g = 0, c = 0;
    ASSERT_TRUE(capa_busca_componente(FORMARRAY_CAPA_MARCO, &capas, &g, &c));
    capa_cambia_nombre_capa(&capas.grupos[g].componentes[c], "MARCO HOJA");
    capas.grupos[g].componentes[c].color = 5;
    ASSERT_TRUE(capa_graba_capas_usuario(CAPAS_COMUNES, &capas));
    capa_libera_capas(&capas);

    s = vplan_crea_salida_dxf(HOJA_DXF, 1, "", "txt", CIERTO, CIERTO);
    ASSERT_NE(s, nullptr);
    vplan_define_capa(s, 0, "DEFECTO", 1, 7, 0, 0);
    vplan_pon_capa(s, 0);
    ASSERT_TRUE(formarray_dibuja(formatos, s, 0, FALSO, 0, cajetin, FALSO, 0, 0, CIERTO, CIERTO));
    vplan_cierra_salida(s);
    // Each entity's type, layer and the layer's colour, as ezdxf reads them.
    const std::filesystem::path dxf = unidad.en("usr/VELK/PLANOS/OBRA/HOJA.DXF");
    const std::filesystem::path lista = unidad.en("capas.txt");
    const std::string orden =
        "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); f = open(sys.argv[2], 'w'); "
        "[f.write('%s|%s|%d\\n' % (e.dxftype(), e.dxf.layer, d.layers.get(e.dxf.layer).dxf.color)) "
        "for e in d.modelspace()]; f.close(); sys.exit(1 if d.audit().has_errors else 0)\" '" +
        dxf.string() + "' '" + lista.string() + "'";
    ASSERT_EQ(std::system(orden.c_str()), 0);
    // The border, the frame, then the title block's two edges on the frame's
    // layer (a DXF layer name has no blanks: the writer puts '_' for them).
    EXPECT_EQ(UnidadPrueba::lee(lista), "POLYLINE|Textos_de_leyendas|2\n"
                                        "POLYLINE|MARCO_HOJA|5\n"
                                        "LINE|MARCO_HOJA|5\n"
                                        "LINE|MARCO_HOJA|5\n");
}

}   // namespace
