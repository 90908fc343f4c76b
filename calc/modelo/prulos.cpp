// prulos.cpp - the slab hand-over for the slab model program (prulos.h).
#include "prulos.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <vector>

#include "calcobra.h"
#include "cargas.h"
#include "contorno.h"
#include "datcalc.h"
#include "datmater.h"
#include "datsismo.h"
#include "fpe.h"
#include "listas.h"
#include "panyo.h"
#include "planta.h"
#include "recintos.h"
#include "velkconf.h"
#include "velkdir.h"

namespace {

/* ---------------------------------------------------------------- meshes */

struct malla_t {
    char clase;                          // 'R' waffle, 'L' solid
    std::vector<panyo_t *> losas;        // waffles before their drop panels
    double baseX = 0, baseY = 0, dX = MOD_CELDA_LOSA, dY = MOD_CELDA_LOSA;
    double anchoX = 0, anchoY = 0;       // the grid's extent, cells
};

bool contorno_valido(const lista_t *r) { return r != NULL && l_longitud(r) >= 3; }

// The meshes of one floor group, keyed by kind and mesh number.
std::vector<malla_t> mallas_de(planta_uni_t *pl)
{
    std::vector<malla_t> r;
    if (pl == NULL || pl->panyos == NULL) return r;
    std::map<std::pair<char, int>, size_t> donde;
    std::vector<panyo_t *> abacos;
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (!pa_bidireccional(pa) || pa->num_recs == 0 || !contorno_valido(pa->rec_panyo[0])) continue;
        if (pa_abaco(pa)) {
            abacos.push_back(pa);
            continue;
        }
        const std::pair<char, int> k{pa_reticular(pa) ? 'R' : 'L', (int)pa->ancho};
        auto it = donde.find(k);
        if (it == donde.end()) {
            it = donde.emplace(k, r.size()).first;
            r.push_back(malla_t{});
            r.back().clase = k.first;
        }
        r[it->second].losas.push_back(pa);
    }
    for (panyo_t *pa : abacos) {   // with the mesh of its waffle, after it
        panyo_t *w = pa_reticular_del_abaco(pa);
        const std::pair<char, int> k{'R', w != NULL ? (int)w->ancho : (int)pa->ancho};
        auto it = donde.find(k);
        if (it == donde.end()) {
            it = donde.emplace(k, r.size()).first;
            r.push_back(malla_t{});
            r.back().clase = 'R';
        }
        r[it->second].losas.push_back(pa);
    }
    for (malla_t &m : r) {
        if (m.clase == 'R') {
            const panyo_t *w = m.losas.front();
            if (w->pps[0] > 0) m.dX = w->pps[0] / 100.0;
            if (w->pps[1] > 0) m.dY = w->pps[1] / 100.0;
        }
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (panyo_t *pa : m.losas)
            for (nodo_lista_t *n = l_primero(pa->rec_panyo[0]); n != NULL; n = l_siguiente(n, pa->rec_panyo[0])) {
                const punto_t *p = (const punto_t *)l_dato(n);
                x0 = std::min(x0, p->x), y0 = std::min(y0, p->y), x1 = std::max(x1, p->x), y1 = std::max(y1, p->y);
            }
        m.baseX = x0 - m.dX, m.baseY = y0 - m.dY;   // a cell of margin: every coordinate > 0
        m.anchoX = std::ceil((x1 - m.baseX) / m.dX) + 1, m.anchoY = std::ceil((y1 - m.baseY) / m.dY) + 1;
    }
    return r;
}

/* ---------------------------------------------------------------- writing */

struct escritor_t {
    FILE *f = NULL;
    bool bien = true;
    void linea(const char *fmt, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list a;
        va_start(a, fmt);
        if (vfprintf(f, fmt, a) < 0) bien = false;
        va_end(a);
        if (fputs("\r\n", f) < 0) bien = false;
    }
};

FILE *abre(const char *ruta)
{
    vdir_crea_directorios_de_fichero(ruta);
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    return fopen(sistema, "wb");
}

std::vector<punto_t> puntos_de(const lista_t *r)
{
    std::vector<punto_t> v;
    for (nodo_lista_t *n = l_primero(r); n != NULL; n = l_siguiente(n, r)) v.push_back(*(const punto_t *)l_dato(n));
    return v;
}

// Positive for counter-clockwise order.
double area_con_signo(const std::vector<punto_t> &v)
{
    double a = 0;
    for (size_t i = 0; i < v.size(); i++) {
        const punto_t &p = v[i], &q = v[(i + 1) % v.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

std::vector<punto_t> orientado(std::vector<punto_t> v, bool antihorario)
{
    if ((area_con_signo(v) > 0) != antihorario) std::reverse(v.begin(), v.end());
    return v;
}

double gx(const malla_t &m, double x) { return (x - m.baseX) / m.dX; }
double gy(const malla_t &m, double y) { return (y - m.baseY) / m.dY; }

bool en_segmento(const punto_t &p, const punto_t &a, const punto_t &b)
{
    const double ex = b.x - a.x, ey = b.y - a.y, L2 = ex * ex + ey * ey;
    if (L2 <= 0) return std::hypot(p.x - a.x, p.y - a.y) < MOD_TOLERANCIA_NUDO;
    const double t = ((p.x - a.x) * ex + (p.y - a.y) * ey) / L2;
    if (t < -1e-9 || t > 1 + 1e-9) return false;
    return std::fabs((p.x - a.x) * ey - (p.y - a.y) * ex) / std::sqrt(L2) < MOD_TOLERANCIA_NUDO;
}

// Whether p belongs to the slab: on its outer contour, or inside it and in
// none of its holes.
bool en_losa(panyo_t *pa, const punto_t &p)
{
    const std::vector<punto_t> ext = puntos_de(pa->rec_panyo[0]);
    for (size_t i = 0; i < ext.size(); i++)
        if (en_segmento(p, ext[i], ext[(i + 1) % ext.size()])) return true;
    std::vector<lista_t *> recs;
    for (uint16_t i = 0; i < pa->num_recs; i++)
        if (contorno_valido(pa->rec_panyo[i])) recs.push_back(pa->rec_panyo[i]);
    return r_punto_dentro_con_huecos(&p, (int)recs.size(), recs.data(), FALSO) != 0;
}

template <typename T> const T *elemento_lista(const lista_t *l, uint32_t indice)
{
    uint32_t i = 0;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l), i++)
        if (i == indice) return (const T *)l_dato(n);
    return NULL;
}

struct datos_t {
    const modelo_t *m;
    const obra_t *o;
    planta_uni_t *const *plantas;
    std::string *errores;
};

void hipotesis(escritor_t &w, const obra_t *o)
{
    const datosCalc_t *d = o->datosCalc;
    const uint16_t F = d->numHipotesisFrontEstaticas;
    std::vector<int> tipo(F, 1);
    std::vector<double> mas(F, 0.0), menos(F, 0.0);
    uint32_t r = 0;
    for (int t = 0; t < 5; t++)
        for (uint16_t k = 0; k < d->numTipos[t]; k++, r++) {
            if (r >= d->numHipotesisRealEstaticas) break;
            const uint16_t f = d->indiceH[r];
            if (f >= F) continue;
            tipo[f] = t + 1;
            if (d->coefH[r] >= 0) mas[f] = d->coefH[r];
            else menos[f] = -d->coefH[r];
        }
    for (uint16_t f = 0; f < F; f++) {
        if (tipo[f] == 3) w.linea("3 %.6f %.6f", mas[f], menos[f]);
        else w.linea("%d", tipo[f]);
    }
}

void cabecera_malla(escritor_t &w, const malla_t &ma, const obra_t *o)
{
    w.linea("%c", ma.clase);
    w.linea("%.6f %.6f", ma.baseX, ma.baseY);
    w.linea("0 0");
    w.linea("%.6f 1", ma.dX);
    w.linea("%.6f 1", ma.dY);
    w.linea("0 90");
    if (ma.clase == 'R') w.linea("%.6f %.6f", ma.dX, ma.dY);
    const bool cimentacion = pa_losa_sobre_terreno(ma.losas.front());
    const uint16_t horm = cimentacion ? o->horm_forjados_cimentacion.indice : o->horm_forjados.indice;
    const uint16_t inf = cimentacion ? o->acero_inf_losas_cimentacion.indice : o->acero_inf_losas.indice;
    const uint16_t sup = cimentacion ? o->acero_sup_losas_cimentacion.indice : o->acero_sup_losas.indice;
    const double fcd = dmater_fcd(horm);
    w.linea("%.6f", dmater_Ec(horm) / 10.0);
    w.linea("%.6f", dmater_fyd(sup));
    w.linea("%.6f", dmater_fyd(inf));
    w.linea("%.6f", fcd);
    const bool sinCortante = o->normaHorm == 6 || o->normaHorm == 7;
    const double fcv = sinCortante ? 0.0 : 0.5 * std::sqrt(std::fmax(fcd, 0.0));
    w.linea("%.6f", sinCortante ? 0.0 : 0.3 * fcd);
    w.linea("%.6f %.6f", fcv, fcv);
    w.linea("%u", (unsigned)horm);
    w.linea("%u", (unsigned)inf);
    w.linea("%u", (unsigned)sup);
    w.linea("-1");
    w.linea("-1");
}

void contorno(escritor_t &w, const malla_t &ma, const std::vector<punto_t> &v)
{
    w.linea("%zu", v.size());
    for (const punto_t &p : v) w.linea("%.6f,%.6f", gx(ma, p.x), gy(ma, p.y));
}

char letra_losa(const panyo_t *pa)
{
    if (pa_abaco(pa)) return 'A';
    return pa_reticular(pa) ? 'R' : 'L';
}

// The nearest point of segment a-b to p.
punto_t proyeccion(const punto_t &p, const punto_t &a, const punto_t &b)
{
    const double ex = b.x - a.x, ey = b.y - a.y, L2 = ex * ex + ey * ey;
    const double t = L2 > 0 ? std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / L2, 0.0, 1.0) : 0.0;
    return punto_t{a.x + t * ex, a.y + t * ey};
}

// How far from a node the edge of a slab it carries may lie: half the
// widest beam bar or column ending there (the slab's edge is a face).
std::vector<double> alcance_nudos(const modelo_t *m)
{
    std::vector<double> r(m->numeros.size() + 1u, 0.0);
    for (const mod_barra_t &b : m->barras) {
        if (b.vigueta || b.ficticia) continue;
        for (uint32_t n : {b.nudoOrg, b.nudoExt})
            if (n < r.size()) r[n] = std::max(r[n], b.b / 2);
    }
    for (const mod_pilar_t &p : m->pilares)
        if (p.nudoExt < r.size()) r[p.nudoExt] = std::max(r[p.nudoExt], (p.tipo == 'C' ? p.b : std::max(p.b, p.h)) / 2);
    return r;
}

// The building nodes the slab shares: the model's nodes of its level
// inside it (the matching point the node itself) or within their reach of
// its outer contour (the matching point the nearest one of the contour).
void nudos_losa(escritor_t &w, const datos_t &d, panyo_t *pa, uint16_t nivel)
{
    const std::vector<double> alcance = alcance_nudos(d.m);
    const std::vector<punto_t> ext = puntos_de(pa->rec_panyo[0]);
    struct compartido_t {
        uint32_t N;
        punto_t en;
    };
    std::vector<compartido_t> nudos;
    for (size_t i = 0; i < d.m->numeros.size(); i++) {
        const mod_numero_t &n = d.m->numeros[i];
        if (n.clase != MOD_NUDO || n.nivel != nivel) continue;
        const punto_t p{n.x, n.y};
        const uint32_t N = (uint32_t)i + 1u;
        if (en_losa(pa, p)) {
            nudos.push_back({N, p});
            continue;
        }
        double mejor = 1e300;
        punto_t q{};
        for (size_t k = 0; k < ext.size(); k++) {
            const punto_t c = proyeccion(p, ext[k], ext[(k + 1) % ext.size()]);
            // along each axis: a node at a corner reaches it across both faces
            const double dist = std::max(std::fabs(c.x - p.x), std::fabs(c.y - p.y));
            if (dist < mejor) mejor = dist, q = c;
        }
        if (mejor <= alcance[N] + MOD_TOLERANCIA_NUDO) nudos.push_back({N, q});
    }
    w.linea("%zu", nudos.size());
    auto fijo = [&](uint32_t gdl) { return std::binary_search(d.m->gdlFijos.begin(), d.m->gdlFijos.end(), gdl); };
    for (const compartido_t &c : nudos) {
        const mod_numero_t &n = d.m->numeros[c.N - 1];
        const char c1 = fijo(mod_gdl(c.N, 1)) ? 'S' : 'N';
        const char c2 = fijo(mod_gdl(c.N, 2)) || fijo(mod_gdl(c.N, 3)) ? 'S' : 'N';
        w.linea("%.6f, %.6f, %u, %.6f, %.6f, %c%c", c.en.x, c.en.y, (unsigned)c.N, n.x, n.y, c1, c2);
    }
}

void bloque_cargas(escritor_t &w, const datos_t &d, const malla_t &ma, panyo_t *pa, planta_uni_t *pl, uint16_t nivel)
{
    const uint16_t F = d.o->datosCalc->numHipotesisFrontEstaticas;
    for (uint16_t h = 0; h < F; h++) {
        std::vector<const carga_superficial_t *> sup;
        std::vector<const carga_lineal_t *> lin;
        std::vector<const carga_puntual_t *> pun;
        for (const mod_carga_losa_t &c : d.m->cargasLosa) {
            if (c.nivel != nivel || c.hip != h) continue;
            if (c.clase == 'S') {
                const carga_superficial_t *s = elemento_lista<carga_superficial_t>(pl->cargass, c.indice);
                const contorno_carga_t *co = s != NULL ? (const contorno_carga_t *)s->elemento : NULL;
                if (co == NULL || co->recinto == NULL || !contorno_valido(co->recinto->exterior)) continue;
                punto_t centro;
                lista_t *ext = co->recinto->exterior;
                r_punto_interior(1, &ext, &centro);
                if (pa_busca_panyo_en_punto(&centro, pl->panyos) == pa) sup.push_back(s);
            } else if (c.clase == 'L') {
                const carga_lineal_t *l = elemento_lista<carga_lineal_t>(pl->cargasl, c.indice);
                if (l == NULL) continue;
                const punto_t mitad{(l->origen->x + l->extremo->x) / 2, (l->origen->y + l->extremo->y) / 2};
                if (pa_busca_panyo_en_punto(&mitad, pl->panyos) == pa) lin.push_back(l);
            } else {
                const carga_puntual_t *p = elemento_lista<carga_puntual_t>(pl->cargasp, c.indice);
                if (p == NULL || p->elemento == NULL) continue;
                punto_t q = *(const punto_t *)p->elemento;
                p_redondea_4_decimales(&q);
                if (pa_busca_panyo_en_punto(&q, pl->panyos) == pa) pun.push_back(p);
            }
        }
        w.linea("%zu", sup.size());
        for (const carga_superficial_t *s : sup) {
            const recinto_huecos_t *r = ((const contorno_carga_t *)s->elemento)->recinto;
            std::vector<std::vector<punto_t>> cs{orientado(puntos_de(r->exterior), true)};
            if (r->huecos != NULL)
                for (nodo_lista_t *n = l_primero(r->huecos); n != NULL; n = l_siguiente(n, r->huecos))
                    if (contorno_valido((lista_t *)l_dato(n))) cs.push_back(orientado(puntos_de((lista_t *)l_dato(n)), false));
            w.linea("%.6f", s->valor);
            w.linea("%zu", cs.size());
            for (const auto &c : cs) contorno(w, ma, c);
        }
        w.linea("%zu", lin.size());
        for (const carga_lineal_t *l : lin)
            w.linea("%.6f,%.6f,%.6f,%.6f,%.6f", l->valor, gx(ma, l->origen->x), gy(ma, l->origen->y), gx(ma, l->extremo->x),
                    gy(ma, l->extremo->y));
        w.linea("%zu", pun.size());
        for (const carga_puntual_t *p : pun) {
            const punto_t *q = (const punto_t *)p->elemento;
            w.linea("%.6f,%.6f,%.6f", p->valor, gx(ma, q->x), gy(ma, q->y));
        }
    }
    const datsismo_t *s = d.o->sismo;
    w.linea("%.6f", s != NULL ? s->coef_permanencia_sobrecarga : 0.0);
    w.linea("0");
    w.linea("0");
}

void losa(escritor_t &w, const datos_t &d, const malla_t &ma, panyo_t *pa, uint16_t nivel)
{
    const uint16_t F = d.o->datosCalc->numHipotesisFrontEstaticas;
    const char tipo = letra_losa(pa);
    const double empotramiento = std::clamp(pa->coefEmpotramiento / 100.0, 0.0, 1.0);
    w.linea("1");
    for (uint16_t h = 0; h < F; h++) w.linea("0");
    w.linea("%.6f", pa_canto(NULL, pa));
    w.linea("%.6f", pa->desnivel / 100.0);
    w.linea("%.6f", empotramiento);
    w.linea("%c", tipo);
    if (tipo == 'L') w.linea("%.6f", pa_losa_sobre_terreno(pa) ? pa_balasto(pa, NULL) : 0.0);
    if (tipo == 'R') w.linea("%.6f", pa->capaComp / 100.0);
    std::vector<std::vector<punto_t>> cs;
    for (uint16_t i = 0; i < pa->num_recs; i++)
        if (contorno_valido(pa->rec_panyo[i])) cs.push_back(orientado(puntos_de(pa->rec_panyo[i]), i == 0));
    w.linea("%zu", cs.size());
    for (size_t i = 0; i < cs.size(); i++) {
        const char lado = i == 0 ? 'E' : 'H';
        w.linea("%zu", cs[i].size());
        for (const punto_t &p : cs[i]) w.linea("%.6f,%.6f,%c,%.6f", gx(ma, p.x), gy(ma, p.y), lado, empotramiento);
        if (i == 0 && tipo == 'L') w.linea("G");
    }
    nudos_losa(w, d, pa, nivel);
}

}   // namespace

/* ---------------------------------------------------------------- the hand-over */

uint32_t prl_num_mallas(const obra_t *obra, planta_uni_t *const *plantas)
{
    uint32_t n = 0;
    for (uint16_t g = 0; g <= obra->numGrupos; g++) n += (uint32_t)mallas_de(plantas[g]).size();
    return n;
}

BOOL prl_graba(const modelo_t *m, const obra_t *o, planta_uni_t *const *plantas, const char *rutaPrulos,
               const char *rutaCambnud, const char *rutaBarrlosa, std::string *errores)
{
    const datos_t d{m, o, plantas, errores};
    const datosCalc_t *dc = o->datosCalc;
    std::vector<std::vector<malla_t>> mallas(o->numGrupos + 1u);
    uint32_t numLosas = 0;
    for (uint16_t g = 0; g <= o->numGrupos; g++) {
        mallas[g] = mallas_de(plantas[g]);
        for (const malla_t &ma : mallas[g]) numLosas += (uint32_t)ma.losas.size();
    }
    if (numLosas == 0 || numLosas > 0xFFFFu) {
        if (errores != NULL) *errores += "PRULOS.TMP: " + std::to_string(numLosas) + " losas (1 a 65535)\n";
        return FALSO;
    }
    escritor_t w;
    w.f = abre(rutaPrulos);
    if (w.f == NULL) {
        if (errores != NULL) *errores += std::string("No se puede crear ") + rutaPrulos + "\n";
        return FALSO;
    }
    // the general data
    w.linea("VELK");
    w.linea("%d", (int)Internacional.idioma);
    w.linea("%u", (unsigned)dc->numHipotesisFrontEstaticas);
    w.linea("%u", (unsigned)dc->numModos);
    w.linea("%u", (unsigned)dc->numHipotesisRealEstaticas);
    w.linea("%u", (unsigned)dc->numDireccionesDinamicas);
    w.linea("%u", (unsigned)dc->numHipotesisDinamDireccion);
    hipotesis(w, o);
    w.linea("0");
    w.linea("%d", (int)o->normaHorm);
    w.linea("0");
    w.linea("%u", (unsigned)o->numGrupos + 1u);
    w.linea("%u", (unsigned)numLosas);
    for (uint16_t g = 0; g <= o->numGrupos; g++) {
        uint16_t desde, hasta;
        mod_niveles_grupo(o, g, &desde, &hasta);
        const int nplantas = hasta >= desde ? hasta - desde + 1 : 0;
        w.linea("%d", nplantas);
        for (uint16_t l = desde; l <= hasta && nplantas > 0; l++)
            w.linea("%.6f", l < m->partesNivel.size() ? m->numeros[m->partesNivel[l] - 1].z : 0.0);
        // the numbers between a storey and the next one of the group: the
        // slab program repeats its nodes by it, so it must be one step
        const uint32_t paso = nplantas > 1 && hasta < m->partesNivel.size()
                                  ? m->partesNivel[desde + 1u] - m->partesNivel[desde]
                                  : 0u;
        for (uint16_t l = desde; nplantas > 2 && l + 1u <= hasta && hasta < m->partesNivel.size(); l++)
            if (m->partesNivel[l + 1u] - m->partesNivel[l] != paso) {
                fclose(w.f);
                if (errores != NULL)
                    *errores += "El grupo " + std::to_string(g) + " no numera sus plantas con un paso constante\n";
                return FALSO;
            }
        w.linea("%u", (unsigned)paso);
        w.linea("%zu", mallas[g].size());
        for (const malla_t &ma : mallas[g]) {
            cabecera_malla(w, ma, o);
            w.linea("%zu", ma.losas.size());
            w.linea("%zu", ma.losas.size());
            w.linea("1");   // the limit contour: the grid's extent, counter-clockwise
            w.linea("4");
            w.linea("0,0");
            w.linea("%.6f,0", ma.anchoX);
            w.linea("%.6f,%.6f", ma.anchoX, ma.anchoY);
            w.linea("0,%.6f", ma.anchoY);
            for (panyo_t *pa : ma.losas) losa(w, d, ma, pa, desde);
            for (panyo_t *pa : ma.losas) {
                bloque_cargas(w, d, ma, pa, plantas[g], desde);
                w.linea("%u", (unsigned)(desde < m->partesNivel.size() ? m->partesNivel[desde] : 0u));
            }
        }
    }
    w.linea("FIN");
    if (fclose(w.f) != 0 || !w.bien) {
        if (errores != NULL) *errores += std::string("No se puede escribir ") + rutaPrulos + "\n";
        return FALSO;
    }
    // no beam is split at a slab node yet: an empty renumbering a group and no bar
    FILE *c = abre(rutaCambnud);
    bool bien = c != NULL;
    for (uint16_t g = 0; bien && g <= o->numGrupos; g++) bien = fputs("0\r\n", c) >= 0;
    if (c != NULL && fclose(c) != 0) bien = false;
    FILE *b = bien ? abre(rutaBarrlosa) : NULL;
    if (b == NULL || fclose(b) != 0) bien = false;
    if (!bien && errores != NULL) *errores += "No se pueden escribir CAMBNUD.TMP y BARRLOSA.DAT\n";
    return bien ? CIERTO : FALSO;
}

void prl_borra(void)
{
    vdir_borra_fichero(PRL_FICH_PRULOS);
    vdir_borra_fichero(PRL_FICH_CAMBNUD);
    vdir_borra_fichero(PRL_FICH_BARRLOSA);
}
