// lccasado.cpp - a slab's nodes matched with the building model's (see
// lccasado.h).
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lccasado.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "lccambnud.h"
#include "lcnudos.h"
#include "lcrechazo.h"
#include "lcsueltas.h"
#include "lctablas.h"
#include "losanud.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

struct registro_t {
    double x, y, xNudo, yNudo, xMalla, yMalla;
    int32_t nudo;
    char unido, coaccion;
    uint32_t casado;   // the DORVALE node that took it
};

char coaccion_de(char c1, char c2)
{
    if (c1 == 'N') return c2 == 'N' ? 'N' : 'G';
    return c2 == 'N' ? 'Z' : 'A';
}

// The records by the grid cell of their matching point.
struct indice_t {
    std::unordered_map<uint64_t, std::vector<uint32_t>> celdas;
    static uint64_t clave(int64_t i, int64_t j) { return ((uint64_t)(uint32_t)i << 32) | (uint32_t)j; }
    static int64_t celda(double v) { return (int64_t)std::floor(v); }
    void pon(const std::vector<registro_t> &r)
    {
        for (uint32_t k = 0; k < r.size(); k++) celdas[clave(celda(r[k].xMalla), celda(r[k].yMalla))].push_back(k);
    }
    // The nearest record (|dx| + |dy|), the earlier on a tie; SIZE_MAX for none.
    size_t mas_cercano(const std::vector<registro_t> &r, double x, double y, double *dist) const
    {
        size_t mejor = SIZE_MAX;
        *dist = 1e20;
        auto mira = [&](uint32_t k) {
            const double d = std::fabs(r[k].xMalla - x) + std::fabs(r[k].yMalla - y);
            if (d < *dist || (d == *dist && k < mejor)) *dist = d, mejor = k;
        };
        const int64_t ci = celda(x), cj = celda(y);
        for (int64_t i = ci - 1; i <= ci + 1; i++)
            for (int64_t j = cj - 1; j <= cj + 1; j++) {
                const auto c = celdas.find(clave(i, j));
                if (c != celdas.end())
                    for (uint32_t k : c->second) mira(k);
            }
        // a record outside the block lies more than a grid unit away along
        // one axis: only a nearer one found inside is certainly the nearest
        if (*dist >= 1) {
            mejor = SIZE_MAX, *dist = 1e20;
            for (uint32_t k = 0; k < r.size(); k++) mira(k);
        }
        return mejor;
    }
};

FILE *abre_depuracion(const char *ruta)
{
    std::string nombre(ruta != NULL ? ruta : "");
    const size_t barra = nombre.find_last_of("\\/");
    if (barra != std::string::npos) nombre.erase(0, barra + 1);
    const size_t punto = nombre.find('.');
    if (punto != std::string::npos) nombre.erase(punto);
    vdir_crea_directorios("\\cad\\debug");
    const std::string carpeta = "\\cad\\debug\\" + nombre;
    vdir_crea_directorios(carpeta.c_str());
    char fichero[32];
    snprintf(fichero, sizeof fichero, "\\CASADO.%03u", (unsigned)s_numMallaAbsoluta);
    return lc_fopen((carpeta + fichero).c_str(), s_numLosa <= 1 ? "wt" : "at", MODULO_FUENTE, __LINE__);
}

// The change entry of a provisional number: the first whose new number it is.
lc_nudo_cambiar_t *entrada_de(int32_t nuevo)
{
    for (uint32_t j = 0; j < s_numNudosCambiar; j++)
        if (s_NudosCambiar[j].nuevo == nuevo) return &s_NudosCambiar[j];
    return NULL;
}

void llega(lc_nudo_cambiar_t *e, uint32_t nudo, double x, double y)
{
    if (e->nudosLlegan == 0) {
        e->llega1 = nudo;
    } else if (e->nudosLlegan == 1) {
        e->llega2 = nudo;
    } else {
        uint32_t *r = (uint32_t *)realloc(e->restoLlegan, (size_t)(e->nudosLlegan - 1) * sizeof(uint32_t));
        if (r == NULL) lc_rechaza(LC_RECHAZO_FICHERO, "Sin memoria para los nudos que llegan al %d", e->nuevo);
        e->restoLlegan = r;
        r[e->nudosLlegan - 2] = nudo;
    }
    e->nudosLlegan++;
    if (e->conectar) return;
    int32_t rx, ry;
    lc_retal_de_punto(x, y, &rx, &ry);
    if (rx == -1 || ry == -1) {   // on a patch border
        e->conectar = 1;
        return;
    }
    if (!e->asignadoRetal) {
        if (e->retal_x != LC_SIN_RETAL || e->retal_y != LC_SIN_RETAL)
            lc_rechaza(LC_RECHAZO_FICHERO, "Error interno del modelo de losas: el nudo %d tiene retal sin asignar",
                       e->nuevo);
        e->retal_x = rx, e->retal_y = ry, e->asignadoRetal = 1;
    } else if (e->retal_x != rx || e->retal_y != ry) {
        e->conectar = 1;
    }
}

}   // namespace

void lc_casa_nudos_edificio(const char *ruta, const lc_losa_prulos_t *losa, uint32_t *numNudosSueltos,
                            uint8_t **nudosSueltos, int32_t nivelSalida)
{
    const uint32_t *t = s_numNudosCont[0];
    if (t == NULL || s_numLosa == 0 || s_numLosa > s_numDeLosas)
        lc_rechaza(LC_RECHAZO_FICHERO, "Error interno del modelo de losas: losa %u sin nudos", (unsigned)s_numLosa);
    FILE *dep = nivelSalida > 0 ? abre_depuracion(ruta) : NULL;
    if (dep != NULL) fprintf(dep, "MALLA %u: OrgX = %g, OrgY = %g\n", (unsigned)s_numMallaAbsoluta, s_malla.OrgX, s_malla.OrgY);
    const size_t n = losa->nudos.size();
    if (dep != NULL) fprintf(dep, "LOSA %u: %zu NUDOS DEL PREPROCESO\n", (unsigned)s_numLosa, n);
    lc_amplia_nudos_sueltos(numNudosSueltos, t[s_numLosa + 1] - t[1], nudosSueltos);
    std::vector<registro_t> r(n);
    for (size_t k = 0; k < n; k++) {
        const lc_nudo_prulos_t &p = losa->nudos[k];
        registro_t &e = r[k];
        e.x = p.x, e.y = p.y, e.xNudo = p.xNudo, e.yNudo = p.yNudo, e.xMalla = p.x, e.yMalla = p.y;
        lc_global_a_malla_actual(&e.xMalla, &e.yMalla);
        e.nudo = p.nudo, e.unido = 'N', e.coaccion = coaccion_de(p.c1, p.c2), e.casado = 0;
        for (uint32_t j = 0; j < s_numNudosCambiar; j++)
            if (s_NudosCambiar[j].viejo == (uint32_t)p.nudo) {
                e.nudo = s_NudosCambiar[j].nuevo;
                break;
            }
        if (dep != NULL)
            fprintf(dep, "%zu.- (%13.9f, %13.9f) [%13.9f, %13.9f] %d\n", k, e.x, e.y, e.xMalla, e.yMalla, (int)e.nudo);
    }
    indice_t indice;
    indice.pon(r);
    if (dep != NULL) fprintf(dep, "\nNUDOS NUESTROS = %u\n", t[s_numLosa + 1] - t[s_numLosa]);
    lc_nudo_t *nd = lc_crea_buffer_nudo();
    auto falla = [&](const char *formato, auto... args) {
        char texto[600];
        snprintf(texto, sizeof texto, formato, args...);
        if (dep != NULL) fprintf(dep, "ERROR - %s\n", texto), lc_fclose(dep);
        if (nd != NULL) lc_libera_buffer_nudo(nd);
        lc_rechaza(LC_RECHAZO_FICHERO, "Losa %u: %s", (unsigned)s_numLosa, texto);
    };
    for (uint32_t a = t[s_numLosa]; a < t[s_numLosa + 1]; a++) {
        lc_lee_nudo(a, nd);
        if (dep != NULL) fprintf(dep, "%u.- (%13.9f, %13.9f) {%c} - ", a, nd->x, nd->y, nd->ExtHuecoPilar);
        if (nd->ExtHuecoPilar != 'E' && nd->ExtHuecoPilar != 'P') {
            if (dep != NULL) fprintf(dep, "\n");
            continue;
        }
        const double gx = nd->x, gy = nd->y;
        double px = gx, py = gy;
        lc_malla_a_global_actual(&px, &py);
        double dist;
        const size_t j = indice.mas_cercano(r, gx, gy, &dist);
        if (j == SIZE_MAX)
            falla("el nudo %u (%c) en (%.6f, %.6f) de la rejilla, (%.3f, %.3f) en planta, no tiene nudo del "
                  "preproceso: la losa no trae ninguno",
                  a, nd->ExtHuecoPilar, gx, gy, px, py);
        if (!(dist < LC_EPSILON_CASADO))
            falla("el nudo %u (%c) en (%.6f, %.6f) de la rejilla, (%.3f, %.3f) en planta, no tiene nudo del "
                  "preproceso a menos de %g; el m\xA0s cercano es el %d de la l\xA1nea %zu del bloque, en (%.3f, "
                  "%.3f), a %g",
                  a, nd->ExtHuecoPilar, gx, gy, px, py, LC_EPSILON_CASADO, (int)r[j].nudo, j + 1, r[j].x, r[j].y,
                  dist);
        if (dep != NULL) fprintf(dep, "%4zu    (%g)\n", j, dist);
        registro_t &e = r[j];
        if (e.unido == 'S')
            falla("el nudo %d del preproceso (l\xA1nea %zu del bloque, en (%.3f, %.3f)) casa con dos nudos: el %u y "
                  "el %u en (%.3f, %.3f)",
                  (int)e.nudo, j + 1, e.x, e.y, e.casado, a, px, py);
        e.unido = 'S', e.casado = a;
        nd->dx = px - e.xNudo, nd->dy = py - e.yNudo;
        nd->nudoGeneral = e.nudo, nd->numeroGrado = 0, nd->coaccion = e.coaccion;
        lc_graba_nudo(a, nd);
        lc_marca_nudo_suelto(a - t[1], *numNudosSueltos, *nudosSueltos);
        if (e.nudo < 0) {
            lc_nudo_cambiar_t *c = entrada_de(e.nudo);
            if (c == NULL)
                falla("el nudo %u en (%.3f, %.3f) casa con el nudo provisional %d, que CAMBNUD.TMP no da", a, px, py,
                      (int)e.nudo);
            llega(c, a, gx, gy);
        }
    }
    lc_libera_buffer_nudo(nd);
    nd = NULL;
    for (size_t k = 0; k < n; k++)
        if (r[k].unido != 'S')
            falla("el nudo %d del preproceso (l\xA1nea %zu del bloque, en (%.3f, %.3f)) no casa con ning\xA3n nudo de "
                  "la losa",
                  (int)r[k].nudo, k + 1, r[k].x, r[k].y);
    if (dep != NULL) lc_fclose(dep);
}
