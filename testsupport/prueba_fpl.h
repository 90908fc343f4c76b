// prueba_fpl.h - what a plot file holds, read record by record with the
// output readers for the tests: the layers defined (number, name, pen),
// and for every layer the lines, circles, arcs and texts drawn on it with
// the pens they were drawn with; completo says the end code and the
// trailer were found.
#pragma once

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "velkdir.h"
#include "velkstr.h"
#include "vplf.h"
#include "vplf_lee.h"

struct prueba_texto_fpl_t {
    std::string texto;
    double x, y, alto, coseno, seno;
    int capa, pluma;
    std::string clave = "";   // a movable text's key, with its displacement
    double dx = 0., dy = 0.;
};

struct prueba_fpl_t {
    std::map<int, std::string> capas;           // number -> name
    std::map<int, int> pluma_capa;              // number -> its pen
    std::map<int, std::array<int, 3>> cuentas;  // layer -> lines, circles, texts
    std::map<int, int> arcos;                   // layer -> arcs
    std::map<int, std::set<int>> plumas;        // layer -> pens its entities were drawn with
    std::vector<std::array<double, 5>> lineas;  // x1 y1 x2 y2 layer
    std::vector<std::array<double, 4>> circulos;   // x y r layer
    std::vector<prueba_texto_fpl_t> textos;
    // attribute records in file order: leading, layer, pen, colour, line type, extra
    std::vector<std::array<int, 6>> atributos;
    std::vector<std::pair<int, double>> valores;   // hidden value records: index, value
    bool completo = false;
    int lineas_de(int capa) const { auto i = cuentas.find(capa); return i == cuentas.end() ? 0 : i->second[0]; }
    int circulos_de(int capa) const { auto i = cuentas.find(capa); return i == cuentas.end() ? 0 : i->second[1]; }
    int textos_de(int capa) const { auto i = cuentas.find(capa); return i == cuentas.end() ? 0 : i->second[2]; }
};

inline prueba_fpl_t prueba_lee_fpl(const char *ruta)
{
    prueba_fpl_t r;
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema);
    FILE *f = fopen(sistema, "rb");
    if (f == nullptr) return r;
    int capa = 0, pluma = 0;
    for (;;) {
        BYTE c = 0;
        BOOL fin = FALSO;
        if (vplf_lee_codigo(f, &c, &fin) < 0) break;
        int n = 0;
        switch (c) {
        case VPLF_ATRIBUTOS:
        case VPLF_SOLO_CAPA: {
            BYTE ini, ca, pl, co, tl, ex;
            n = vplf_lee_atributos(f, c, &ini, &ca, &pl, &co, &tl, &ex);
            r.atributos.push_back({ini, ca, pl, co, tl, ex});
            if (ca != 255 && ca != 254) capa = ca, pluma = r.pluma_capa[ca];
            if (pl == 254) pluma = r.pluma_capa[capa];
            else if (pl != 255) pluma = pl;
            break;
        }
        case VPLF_CAPA: {
            BYTE ca, pl, co, tl, ex;
            char *nombre = nullptr;
            n = vplf_lee_capa(f, &ca, &nombre, &pl, &co, &tl, &ex);
            r.capas[ca] = nombre != nullptr ? nombre : "";
            r.pluma_capa[ca] = pl;
            if (nombre != nullptr) cad_libera(nombre);
            break;
        }
        case VPLF_LINEA: {
            double x1, y1, x2, y2;
            n = vplf_lee_linea(f, &x1, &y1, &x2, &y2);
            r.cuentas[capa][0]++;
            r.plumas[capa].insert(pluma);
            r.lineas.push_back({x1, y1, x2, y2, double(capa)});
            break;
        }
        case VPLF_CIRCULO:
        case VPLF_CIRCULO_RELLENO: {
            double x, y, rr;
            n = vplf_lee_circulo(f, &x, &y, &rr);
            r.cuentas[capa][1]++;
            r.plumas[capa].insert(pluma);
            r.circulos.push_back({x, y, rr, double(capa)});
            break;
        }
        case VPLF_TEXTO: {
            char *t = nullptr;
            double x, y, al, an, co, se, lo;
            BYTE j;
            int32_t pos;
            n = vplf_lee_texto(f, &t, &x, &y, &j, &al, &an, &co, &se, &lo, &pos);
            r.cuentas[capa][2]++;
            r.plumas[capa].insert(pluma);
            r.textos.push_back({t != nullptr ? t : "", x, y, al, co, se, capa, pluma});
            if (t != nullptr) cad_libera(t);
            break;
        }
        case VPLF_TEXTO_CON_CLAVE: {
            char *t = nullptr, *k = nullptr;
            double x, y, al, an, co, se, lo, dx, dy;
            BYTE j;
            n = vplf_lee_texto_con_clave(f, &t, &x, &y, &j, &al, &an, &co, &se, &lo, nullptr, &k, &dx, &dy, nullptr);
            r.cuentas[capa][2]++;
            r.plumas[capa].insert(pluma);
            r.textos.push_back({t != nullptr ? t : "", x, y, al, co, se, capa, pluma, k != nullptr ? k : "", dx, dy});
            if (t != nullptr) cad_libera(t);
            if (k != nullptr) cad_libera(k);
            break;
        }
        case VPLF_ARCO:
            n = vplf_lee_arco(f, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            r.arcos[capa]++;
            break;
        case VPLF_SOLIDO:
            n = vplf_lee_solido(f, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            break;
        case VPLF_CADENA: {
            char *t = nullptr;
            n = vplf_lee_cadena(f, &t);
            if (t != nullptr) cad_libera(t);
            break;
        }
        case VPLF_COMIENZA_BLOQUE:
        case VPLF_TERMINA_BLOQUE:
        case VPLF_COMIENZA_POLILINEA:
        case VPLF_TERMINA_POLILINEA: n = 0; break;
        case VPLF_VERTICE: n = vplf_lee_vertice(f, nullptr, nullptr); break;
        case VPLF_TOTAL: {
            BYTE i = 0;
            double v = 0.;
            n = vplf_lee_total(f, &i, &v);
            r.valores.push_back({i, v});
            break;
        }
        case VPLF_FIN: r.completo = vplf_cola_completa(f); fclose(f); return r;
        default: n = -1; break;
        }
        if (n < 0) break;
    }
    fclose(f);
    return r;
}
