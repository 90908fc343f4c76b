// recinto.cpp - the closed-outline search for new panels (see recinto.h).
//
// Fault mended: a closed chain whose outline has fewer than three corners
// (a sliver) holds no piece, where testing the pieces against it stopped
// the program on a failed check.
// Fault mended: a piece that touches the outline at both ends (a chord) was
// moved into the new panel as an inner piece, splitting it in two so that
// its outline could not be walked; it now stays out, and touching is judged
// against the outline alone, not the pieces moved in before it.
// Fault mended: the same held for a chain of pieces from the outline to the
// outline through supports of their own; its pieces now stay out too.
#define MODULO_FUENTE "recinto (VIGAS)"

#include "recinto.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <memory>
#include <unordered_set>
#include <vector>

#include "apoyo.h"
#include "cadena.h"
#include "dibplant.h"
#include "velkspy.h"
#include "panyo.h"
#include "planta.h"
#include "ptv.h"
#include "recintos.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "vigueta.h"

static int s_pasosPregunta = 3000;
static int s_noBuscarTrv = -1;   // NOBUSCARTRV, read once
static int s_noEliminarPasados = -1;   // NO_ELIMINAR_PASADOS, read once

static const int PASOS_INDICE = 24;
static int s_pasosIndice = PASOS_INDICE;

void ptv_pon_pasos_pregunta(int pasos) { s_pasosPregunta = pasos > 0 ? pasos : 3000; }
void ptv_pon_pasos_indice(int pasos) { s_pasosIndice = pasos >= 0 ? pasos : PASOS_INDICE; }

/* ---------------------------------------------------------------- pieces and supports */

static BOOL igual(apoyo_t *a, apoyo_t *b) { return a != NULL && b != NULL && ap_igual_apoyo(a, b); }

static BOOL toca(trozo_viga_t *t, apoyo_t *ap) { return igual(trv_origen(t), ap) || igual(trv_extremo(t), ap); }

static apoyo_t *lejano(trozo_viga_t *t, apoyo_t *ap) { return igual(trv_origen(t), ap) ? trv_extremo(t) : trv_origen(t); }

// The support of a that b shares (a's origin first), or NULL.
static apoyo_t *comun(trozo_viga_t *a, trozo_viga_t *b)
{
    if (toca(b, trv_origen(a))) return trv_origen(a);
    if (toca(b, trv_extremo(a))) return trv_extremo(a);
    return NULL;
}

static BOOL mismos(trozo_viga_t *a, trozo_viga_t *b) { return toca(b, trv_origen(a)) && toca(b, trv_extremo(a)); }

// Their common support, S when they share both and S is one of them.
static apoyo_t *comun_en(trozo_viga_t *a, trozo_viga_t *b, apoyo_t *S)
{
    if (mismos(a, b) && toca(a, S)) return S;
    return comun(a, b);
}

static BOOL en(const void *p, const lista_t *l)
{
    return l != NULL && l_buscar(l_condicion_igual, const_cast<void *>(p), l) != NULL;
}

static void quita(const void *p, lista_t *l)
{
    nodo_lista_t *n;
    while (l != NULL && (n = l_buscar(l_condicion_igual, const_cast<void *>(p), l)) != NULL) l_extraer(n, l);
}

// Every element of the lists of fuera out of l, in one pass over l (the
// order of what stays is kept).
static void quita_listas(std::initializer_list<const lista_t *> fuera, lista_t *l)
{
    if (l == NULL) return;
    std::unordered_set<const void *> f;
    for (const lista_t *q : fuera)
        for (nodo_lista_t *n = q != NULL ? l_primero(q) : NULL; n != NULL; n = l_siguiente(n, q)) f.insert(l_dato(n));
    if (f.empty()) return;
    nodo_lista_t *n = l_primero(l);
    while (n != NULL) {
        nodo_lista_t *sig = l_siguiente(n, l);
        if (f.count(l_dato(n)) != 0) l_extraer(n, l);
        n = sig;
    }
}

static void quita_lista(const lista_t *q, lista_t *l) { quita_listas({q}, l); }

static void *extrae_ultimo(lista_t *l) { return l_vacia(l) ? NULL : l_extraer_cola(l); }

static BOOL alguno_toca(const lista_t *l, apoyo_t *ap)
{
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l))
        if (toca((trozo_viga_t *)l_dato(n), ap)) return CIERTO;
    return FALSO;
}

// With two or more, v ordered by the distance from destino to each far end,
// largest first; among equals the later ahead, so the earliest nearest
// comes last.
static void ordena_por_destino(std::vector<trozo_viga_t *> &v, apoyo_t *ap, const punto_t *destino)
{
    if (destino == NULL || v.size() < 2) return;
    std::vector<std::pair<double, size_t>> d;
    for (size_t i = 0; i < v.size(); i++) d.push_back({p_modulo2(destino, ap_punto(lejano(v[i], ap))), i});
    std::sort(d.begin(), d.end(), [](const auto &a, const auto &b) {
        if (a.first != b.first) return a.first > b.first;
        return a.second > b.second;
    });
    std::vector<trozo_viga_t *> o;
    for (auto &e : d) o.push_back(v[e.second]);
    v = o;
}

static lista_t *lista_de(const std::vector<trozo_viga_t *> &v)
{
    lista_t *r = l_crear();
    for (trozo_viga_t *t : v) l_insertar_cola(t, r);
    return r;
}

lista_t *ptv_trozos_en_apoyo(apoyo_t *ap, lista_t *libres, const punto_t *destino)
{
    std::vector<trozo_viga_t *> v;
    nodo_lista_t *n = l_primero(libres);
    while (n != NULL) {
        nodo_lista_t *sig = l_siguiente(n, libres);
        trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
        if (toca(t, ap)) {
            v.push_back(t);
            l_extraer(n, libres);
        }
        n = sig;
    }
    ordena_por_destino(v, ap, destino);
    return lista_de(v);
}

/* ---------------------------------------------------------------- the free pieces of a search */

namespace {

// The free pieces as a plain list, walked whole at every step.
class libres_lista_t {
public:
    explicit libres_lista_t(const lista_t *trvs) : trvs_(trvs), l_(l_copiar(trvs)) {}
    ~libres_lista_t() { l_destruir(l_); }
    libres_lista_t(const libres_lista_t &) = delete;
    libres_lista_t &operator=(const libres_lista_t &) = delete;
    bool vacia() const { return l_vacia(l_); }
    bool alguno_toca(apoyo_t *ap) const { return ::alguno_toca(l_, ap); }
    lista_t *extrae(apoyo_t *ap, const punto_t *destino) { return ptv_trozos_en_apoyo(ap, l_, destino); }
    void devuelve(trozo_viga_t *t) { l_insertar_cola(t, l_); }
    void quita(const lista_t *q) { quita_lista(q, l_); }
    void rehace(std::initializer_list<const lista_t *> fuera)
    {
        l_destruir(l_);
        l_ = l_copiar(trvs_);
        quita_listas(fuera, l_);
    }
    void vacia_todo()
    {
        while (!l_vacia(l_)) l_extraer_cola(l_);
    }

private:
    const lista_t *trvs_;
    lista_t *l_;
};

// The same sequence of free pieces -- the candidate list in its order, less
// the pieces taken out, then the pieces given back in the order they came
// back -- with the places of the candidate list indexed by the supports
// their ends stand for, so a step looks only at the pieces of one support.
// Two supports stand for the same one when they are the same support (a
// column support: the same column; a displaced support: its base), as the
// search compares them.  The candidate list does not change while the
// search runs, nor do the supports of its pieces.
class libres_indice_t {
public:
    explicit libres_indice_t(const lista_t *trvs)
    {
        for (nodo_lista_t *n = trvs != NULL ? l_primero(trvs) : NULL; n != NULL; n = l_siguiente(n, trvs))
            base_.push_back((trozo_viga_t *)l_dato(n));
        marca_.assign(base_.size(), 0);
        vivos_ = base_.size();
        por_apoyo_.reserve(2 * base_.size());
        lugares_.reserve(base_.size());
        for (size_t i = 0; i < base_.size(); i++) {
            trozo_viga_t *t = base_[i];
            clave_t a{}, b{};
            const bool hayA = clave(trv_origen(t), &a), hayB = clave(trv_extremo(t), &b);
            if (hayA) por_apoyo_.push_back({a, i});
            if (hayB && (!hayA || !(a == b))) por_apoyo_.push_back({b, i});
            lugares_.push_back({t, i});
        }
        std::sort(por_apoyo_.begin(), por_apoyo_.end());
        std::sort(lugares_.begin(), lugares_.end(), por_trozo);
    }
    libres_indice_t(const libres_indice_t &) = delete;
    libres_indice_t &operator=(const libres_indice_t &) = delete;

    bool vacia() const { return vivos_ == 0; }
    bool alguno_toca(apoyo_t *ap) const
    {
        clave_t k{};
        if (!clave(ap, &k)) return false;
        for (auto it = primero_de(k); it != por_apoyo_.end() && it->first == k; ++it)
            if (marca_[it->second] != epoca_) return true;
        for (const auto &e : extra_)
            if (e.second && toca(e.first, ap)) return true;
        return false;
    }
    lista_t *extrae(apoyo_t *ap, const punto_t *destino)
    {
        std::vector<trozo_viga_t *> v;
        clave_t k{};
        if (clave(ap, &k)) {
            for (auto it = primero_de(k); it != por_apoyo_.end() && it->first == k; ++it)
                if (marca_[it->second] != epoca_) {
                    v.push_back(base_[it->second]);
                    mata(it->second);
                }
            for (auto &e : extra_)
                if (e.second && toca(e.first, ap)) {
                    v.push_back(e.first);
                    e.second = false;
                    vivos_--;
                }
        }
        ordena_por_destino(v, ap, destino);
        return lista_de(v);
    }
    void devuelve(trozo_viga_t *t)
    {
        extra_.push_back({t, true});
        vivos_++;
    }
    void quita(const lista_t *q)
    {
        std::unordered_set<const void *> f;
        for (nodo_lista_t *n = q != NULL ? l_primero(q) : NULL; n != NULL; n = l_siguiente(n, q)) f.insert(l_dato(n));
        for (const void *t : f) quita_base(t);
        for (auto &e : extra_)
            if (e.second && f.count(e.first) != 0) {
                e.second = false;
                vivos_--;
            }
    }
    // The candidate list again, less the pieces of the lists of fuera.
    void rehace(std::initializer_list<const lista_t *> fuera)
    {
        epoca_++;
        vivos_ = base_.size();
        extra_.clear();
        for (const lista_t *q : fuera)
            for (nodo_lista_t *n = q != NULL ? l_primero(q) : NULL; n != NULL; n = l_siguiente(n, q)) quita_base(l_dato(n));
    }
    void vacia_todo()
    {
        for (size_t i = 0; i < base_.size(); i++) mata(i);
        for (auto &e : extra_) e.second = false;
        vivos_ = 0;
    }

private:
    // What a support stands for: its column, or its base support.
    struct clave_t {
        bool pilar;
        const void *que;
        bool operator==(const clave_t &o) const { return pilar == o.pilar && que == o.que; }
        bool operator<(const clave_t &o) const
        {
            if (pilar != o.pilar) return pilar < o.pilar;
            return std::less<const void *>()(que, o.que);
        }
    };
    using lugar_apoyo_t = std::pair<clave_t, size_t>;
    std::vector<lugar_apoyo_t>::const_iterator primero_de(const clave_t &k) const
    {
        return std::lower_bound(por_apoyo_.begin(), por_apoyo_.end(), lugar_apoyo_t{k, 0});
    }
    static bool clave(const apoyo_t *ap, clave_t *k)
    {
        if (ap == NULL) return false;
        if (ap_tipo(ap) == APO_PILAR) {
            *k = {true, ap_elemento(ap)};
        } else {
            const apoyo_t *base = ap->tipo == APO_VIGA_D2 && ap->pilar_o_trozos != NULL ? (const apoyo_t *)ap->pilar_o_trozos : ap;
            *k = {false, base};
        }
        return true;
    }
    static bool por_trozo(const std::pair<const void *, size_t> &a, const std::pair<const void *, size_t> &b)
    {
        if (a.first != b.first) return std::less<const void *>()(a.first, b.first);
        return a.second < b.second;
    }
    void mata(size_t i)
    {
        if (marca_[i] == epoca_) return;
        marca_[i] = epoca_;
        vivos_--;
    }
    void quita_base(const void *t)
    {
        auto it = std::lower_bound(lugares_.begin(), lugares_.end(), std::pair<const void *, size_t>{t, 0}, por_trozo);
        for (; it != lugares_.end() && it->first == t; ++it) mata(it->second);
    }

    std::vector<trozo_viga_t *> base_;   // the candidate list
    std::vector<uint32_t> marca_;        // a place is out when its mark is the current epoch
    uint32_t epoca_ = 1;
    size_t vivos_ = 0;
    std::vector<std::pair<trozo_viga_t *, bool>> extra_;   // given back, still free
    std::vector<lugar_apoyo_t> por_apoyo_;                   // by support, then by place
    std::vector<std::pair<const void *, size_t>> lugares_;   // by piece, then by place
};

// The plain list while the search is short; the index from the first time
// the free pieces are made again after the list has been walked
// s_pasosIndice times (most searches end within a few steps, and the
// index costs some walks to build).  The sequence is the same either way.
class libres_t {
public:
    explicit libres_t(const lista_t *trvs) : trvs_(trvs)
    {
        if (s_pasosIndice == 0) indice_.reset(new libres_indice_t(trvs));
        else lista_.reset(new libres_lista_t(trvs));
    }
    libres_t(const libres_t &) = delete;
    libres_t &operator=(const libres_t &) = delete;
    bool vacia() const { return indice_ ? indice_->vacia() : lista_->vacia(); }
    bool alguno_toca(apoyo_t *ap)
    {
        if (indice_) return indice_->alguno_toca(ap);
        pasos_++;
        return lista_->alguno_toca(ap);
    }
    lista_t *extrae(apoyo_t *ap, const punto_t *destino)
    {
        if (indice_) return indice_->extrae(ap, destino);
        pasos_++;
        return lista_->extrae(ap, destino);
    }
    void devuelve(trozo_viga_t *t)
    {
        if (indice_) indice_->devuelve(t);
        else lista_->devuelve(t);
    }
    void quita(const lista_t *q)
    {
        if (indice_) return indice_->quita(q);
        pasos_++;
        lista_->quita(q);
    }
    void rehace(std::initializer_list<const lista_t *> fuera)
    {
        if (!indice_ && ++pasos_ >= s_pasosIndice) {
            lista_.reset();
            indice_.reset(new libres_indice_t(trvs_));
        }
        if (indice_) indice_->rehace(fuera);
        else lista_->rehace(fuera);
    }
    void vacia_todo()
    {
        if (indice_) indice_->vacia_todo();
        else lista_->vacia_todo();
    }

private:
    const lista_t *trvs_;
    std::unique_ptr<libres_lista_t> lista_;
    std::unique_ptr<libres_indice_t> indice_;
    int pasos_ = 0;
};

}   // namespace

/* ---------------------------------------------------------------- the enclosure test */

static BOOL punto_representativo(panyo_t *pa, punto_t *p)
{
    lista_t *vts = pa_viguetas(pa);
    if (vts != NULL && !l_vacia(vts)) {
        std::vector<vigueta_t *> guardadas;
        BOOL hay50 = FALSO;
        for (nodo_lista_t *n = l_primero(vts); n != NULL; n = l_siguiente(n, vts)) {
            vigueta_t *vt = (vigueta_t *)l_dato(n);
            const int id = (unsigned char)vt_id(vt);
            if (id == 50 || id == 56) hay50 = CIERTO;
            if (id == 1 || id == 5 || id == 50 || id == 56 || ((id == 51 || id == 57) && !hay50))
                guardadas.push_back(vt);
        }
        vigueta_t *vt = NULL;
        if (guardadas.size() == 1) vt = (vigueta_t *)l_dato(l_primero(vts));
        else if (guardadas.size() > 1) vt = guardadas[(size_t)((guardadas.size() + 1) / 2) - 1];
        if (vt != NULL) {
            const punto_t *a = vt_punto_origen(vt), *b = vt_punto_extremo(vt);
            p->x = (a->x + b->x) / 2;
            p->y = (a->y + b->y) / 2;
            return CIERTO;
        }
    }
    const lista_t *ext = pa_contorno_exterior(pa);
    if (ext == NULL || l_longitud(ext) < 3) return FALSO;
    r_area(ext, p);
    return CIERTO;
}

trozo_viga_t *ptv_recinto_envuelve_panyo(const lista_t *poligono, const lista_t *camino, const panyo_t *paViejo)
{
    if (poligono == NULL) return NULL;
    std::vector<const panyo_t *> probados;
    auto dentro = [&](panyo_t *pa) {
        punto_t p;
        return punto_representativo(pa, &p) && r_punto_dentro(&p, poligono) != 0;
    };
    for (nodo_lista_t *n = l_primero(camino); n != NULL; n = l_siguiente(n, camino)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
        if (t->panyo1 != NULL && t->panyo1 != paViejo &&
            std::find(probados.begin(), probados.end(), t->panyo1) == probados.end()) {
            probados.push_back(t->panyo1);
            if (dentro(t->panyo1)) return t;
        }
        if (t->panyo2 != NULL && t->panyo2 != paViejo &&
            std::find(probados.begin(), probados.end(), t->panyo2) == probados.end() && dentro(t->panyo2))
            return t;
    }
    return NULL;
}

/* ---------------------------------------------------------------- the new panel */

static void cambia_lado(trozo_viga_t *t, const panyo_t *paViejo, panyo_t *nuevo)
{
    if (t->panyo1 == paViejo) {
        t->panyo1 = nuevo;
        t->lados[0] = LADO_TRV_NO_ASIGNADO;
    } else if (t->panyo2 == paViejo) {
        t->panyo2 = nuevo;
        t->lados[1] = LADO_TRV_NO_ASIGNADO;
    }
}

static void regenera_viguetas(panyo_t *pa, planta_uni_t *planta)
{
    pa_borra_viguetas(pa);
    pvt_obten_viguetas(pa, planta);
}

panyo_t *ptv_crea_panyo_recinto(lista_t *contorno, lista_t *camino, lista_t *trvs, panyo_t *paViejo,
                                panyo_t *paNuevo, planta_uni_t *planta)
{
    panyo_t *pa = paNuevo;
    if (pa != NULL) {
        pa_asigna_trozos_viga(camino, pa);
    } else if (m_copiarModelo && m_panyoModelo != NULL) {
        pa = pa_copia(m_panyoModelo, planta);
        pa_asigna_trozos_viga(camino, pa);
        l_insertar_cola(pa, pl_panyos(planta));
    } else {
        pa = pa_crea(PANYO_HUECO, 0.0, 0.0, 0.0, NULL, 0.0, camino, NULL, 0, 0, planta);
        l_insertar_cola(pa, pl_panyos(planta));
    }
    if (contorno != NULL) {
        lista_t **recs = (lista_t **)mem_malloc(sizeof(lista_t *));
        recs[0] = contorno;
        pa_asigna_recs(recs, 1, pa, CIERTO);
    } else {
        pa_asigna_recs(NULL, 0, pa, CIERTO);
    }
    for (nodo_lista_t *n = l_primero(camino); n != NULL; n = l_siguiente(n, camino))
        cambia_lado((trozo_viga_t *)l_dato(n), paViejo, pa);
    nodo_lista_t *n = l_primero(trvs);
    while (n != NULL) {
        nodo_lista_t *sig = l_siguiente(n, trvs);
        const trozo_viga_t *t = (const trozo_viga_t *)l_dato(n);
        if (t->panyo1 != paViejo && t->panyo2 != paViejo) l_extraer(n, trvs);
        n = sig;
    }
    if (contorno != NULL) regenera_viguetas(pa, planta);
    return pa;
}

static BOOL toca_camino(apoyo_t *ap, const lista_t *camino) { return alguno_toca(camino, ap); }

// The pieces of dentro that belong to a chain crossing the outline: a set of
// pieces joined at supports off the outline that reaches two different
// supports of the outline (it would split the panel in two).
static std::unordered_set<const trozo_viga_t *> cruzan_el_contorno(const std::vector<trozo_viga_t *> &dentro,
                                                                   const lista_t *contorno)
{
    const size_t k = dentro.size();
    std::vector<size_t> raiz(k);
    for (size_t i = 0; i < k; i++) raiz[i] = i;
    auto busca = [&raiz](size_t i) {
        while (raiz[i] != i) i = raiz[i] = raiz[raiz[i]];
        return i;
    };
    std::vector<apoyo_t *> extremos;   // per piece its origin and end, NULL when on the outline
    std::vector<apoyo_t *> enBorde;    // per piece its origin and end on the outline, else NULL
    for (trozo_viga_t *t : dentro)
        for (apoyo_t *a : {trv_origen(t), trv_extremo(t)}) {
            const BOOL borde = toca_camino(a, contorno);
            extremos.push_back(borde ? NULL : a);
            enBorde.push_back(borde ? a : NULL);
        }
    for (size_t i = 0; i < k; i++)
        for (size_t j = i + 1; j < k; j++)
            for (size_t a = 0; a < 2; a++)
                for (size_t b = 0; b < 2; b++)
                    if (extremos[2 * i + a] != NULL && igual(extremos[2 * i + a], extremos[2 * j + b]))
                        raiz[busca(i)] = busca(j);
    // The first outline support each set reaches, and whether it reaches another.
    std::vector<apoyo_t *> primero(k, NULL);
    std::vector<bool> dos(k, false);
    for (size_t i = 0; i < 2 * k; i++) {
        apoyo_t *a = enBorde[i];
        if (a == NULL) continue;
        const size_t r = busca(i / 2);
        if (primero[r] == NULL) primero[r] = a;
        else if (!igual(primero[r], a)) dos[r] = true;
    }
    std::unordered_set<const trozo_viga_t *> r;
    for (size_t i = 0; i < k; i++)
        if (dos[busca(i)]) r.insert(dentro[i]);
    return r;
}

void ptv_reparte_trozos(lista_t *camino, panyo_t *paNuevo, lista_t *trvs, panyo_t *paViejo, lista_t *poligono,
                        BOOL completar, planta_uni_t *planta)
{
    lista_t *candidatos = l_copiar(trvs);
    quita_lista(camino, candidatos);
    if (poligono == NULL && !l_vacia(candidatos)) poligono = pa_poligono_de_cadena(camino);
    BOOL movido = FALSO;
    lista_t *contorno = l_copiar(camino);
    // A chain that closes no area (fewer than three corners) holds no piece.
    if (poligono != NULL && l_longitud(poligono) >= 3) {
        std::vector<trozo_viga_t *> dentro;
        for (nodo_lista_t *n = l_primero(candidatos); n != NULL; n = l_siguiente(n, candidatos)) {
            trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
            const punto_t *o = trv_punto_origen(t), *e = trv_punto_extremo(t);
            const punto_t medio = {(o->x + e->x) / 2, (o->y + e->y) / 2};
            if (r_punto_dentro(&medio, poligono) != 0) dentro.push_back(t);
        }
        // Touching is against the outline itself, not the pieces moved in;
        // an end on the outline is not inside it, so a piece that touches
        // the outline at both ends (a chord) stays out, and so does every
        // piece of a chain that goes from the outline to the outline: either
        // would split the panel in two.  Dangling stretches go in.
        const std::unordered_set<const trozo_viga_t *> cruzan = cruzan_el_contorno(dentro, contorno);
        for (trozo_viga_t *t : dentro) {
            const punto_t *o = trv_punto_origen(t), *e = trv_punto_extremo(t);
            const BOOL enOrg = toca_camino(trv_origen(t), contorno), enExt = toca_camino(trv_extremo(t), contorno);
            const BOOL mueve = (enOrg && !enExt && r_punto_dentro(e, poligono) != 0) ||
                               (enExt && !enOrg && r_punto_dentro(o, poligono) != 0) || (!enOrg && !enExt);
            if (!mueve || cruzan.count(t) != 0) continue;
            l_insertar_cola(t, camino);
            quita(t, trvs);
            if (t->panyo1 == paViejo) {
                t->panyo1 = paNuevo;
                t->lados[0] = LADO_TRV_NO_ASIGNADO;
            }
            if (t->panyo2 == paViejo) {
                t->panyo2 = paNuevo;
                t->lados[1] = LADO_TRV_NO_ASIGNADO;
            }
            movido = CIERTO;
        }
    }
    l_destruir(candidatos);
    l_destruir(contorno);
    if (movido) {
        pa_asigna_trozos_viga(camino, paNuevo);
        pa_rehace_recs(paNuevo, planta);
        regenera_viguetas(paNuevo, planta);
    } else if (completar) {
        lista_t *rec = pa_recinto_de_trozos(camino, FALSO, paNuevo, planta);
        lista_t **recs = NULL;
        if (rec != NULL) {
            recs = (lista_t **)mem_malloc(sizeof(lista_t *));
            recs[0] = rec;
        }
        pa_asigna_recs(recs, rec != NULL ? 1 : 0, paNuevo, CIERTO);
        regenera_viguetas(paNuevo, planta);
    }
    l_destruir(camino);
    if (poligono != NULL) r_libera(poligono);
}

/* ---------------------------------------------------------------- the search */

namespace {

template <class Libres> struct busqueda_t {
    lista_t *trvs;        // candidate set
    Libres &libres;
    lista_t *camino;
    lista_t *pendientes;
    lista_t *pila;        // fork supports, one per pending alternative
    lista_t *tomadas;
    lista_t *prueba;

    // Free pieces again from the candidate set.
    void rehace_libres()
    {
        if (s_noEliminarPasados < 0) s_noEliminarPasados = getenv("NO_ELIMINAR_PASADOS") != NULL;
        libres.rehace({camino, pendientes, tomadas, s_noEliminarPasados ? NULL : prueba});
    }

    // One backtrack; the new tip, or NULL when there is nothing to go back to.
    apoyo_t *retrocede(trozo_viga_t *R)
    {
        if (s_noBuscarTrv < 0) s_noBuscarTrv = getenv("NOBUSCARTRV") != NULL;
        const BOOL saltar = !s_noBuscarTrv && R != NULL && en(R, tomadas);
        apoyo_t *ultimo = NULL;
        trozo_viga_t *G = NULL;
        do {
            if (l_vacia(pendientes)) return NULL;
            trozo_viga_t *K = (trozo_viga_t *)extrae_ultimo(pendientes);
            apoyo_t *S = (apoyo_t *)extrae_ultimo(pila);
            ASERTO_TEXTO(S != NULL, "(comun) != NULL");
            if (S == NULL) return NULL;
            BOOL hallado = FALSO;
            while (!l_vacia(tomadas)) {
                G = (trozo_viga_t *)extrae_ultimo(tomadas);
                if (igual(comun_en(G, K, S), S)) {
                    hallado = CIERTO;
                    break;
                }
            }
            if (!hallado) return NULL;
            // The trial path back to G, G included.
            while (!l_vacia(prueba)) {
                trozo_viga_t *t = (trozo_viga_t *)extrae_ultimo(prueba);
                if (t == G) break;
            }
            trozo_viga_t *sig = l_vacia(pendientes) ? NULL : (trozo_viga_t *)l_dato(l_ultimo(pendientes));
            BOOL otra = FALSO;
            if (sig != NULL)
                for (apoyo_t *a : {trv_origen(K), trv_extremo(K)})
                    if (!igual(a, S) && toca(sig, a)) otra = CIERTO;
            if (!otra) l_insertar_cola(K, tomadas);
            l_insertar_cola(K, prueba);
            ultimo = lejano(K, S);
            rehace_libres();
        } while (saltar && ultimo != NULL && G != R);
        return ultimo;
    }
};

}   // namespace

static BOOL pregunta(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    const BOOL r = aviso_interno_pars(formato, FALSO, CIERTO, ap);
    va_end(ap);
    return r;
}

// Whether to go on after many backtracking steps; with nobody to answer, no.
static BOOL sigue_buscando(void)
{
    if (!conf_modo_normal()) {
        msg_graba_log_test("recinto: busqueda detenida sin preguntar (#1559#)");
        return FALSO;
    }
    return pregunta("#1559#");
}

template <class Libres>
static panyo_t *busca_recinto(trozo_viga_t *trv, lista_t *trvs, panyo_t *paViejo, panyo_t *paNuevo,
                              planta_uni_t *planta)
{
    ASERTO_PUNTERO(trv);
    if (trv == NULL || trvs == NULL) return NULL;
    apoyo_t *primero = trv_origen(trv), *ultimo = trv_extremo(trv);
    Libres libres(trvs);
    busqueda_t<Libres> b = {trvs, libres, l_crear(), l_crear(), l_crear(), l_crear(), l_crear()};
    panyo_t *nuevo = NULL;
    BOOL bifurcacion = FALSO;
    lista_t *contorno = NULL;

    if (!b.libres.alguno_toca(primero)) goto fin;
    // Forward while unambiguous.
    while (!igual(ultimo, primero) && !bifurcacion && !b.libres.vacia()) {
        lista_t *l = b.libres.extrae(ultimo, ap_punto(primero));
        const int32_t n = l_longitud(l);
        if (n == 0) {
            l_destruir(l);
            goto fin;
        }
        if (n == 1) {
            trozo_viga_t *t = (trozo_viga_t *)l_dato(l_primero(l));
            l_insertar_cola(t, b.camino);
            ultimo = lejano(t, ultimo);
        } else {
            ASERTO_TEXTO(primero && ultimo, "primero && ultimo");
            for (nodo_lista_t *m = l_primero(l); m != NULL; m = l_siguiente(m, l)) {
                l_insertar_cola(l_dato(m), b.pendientes);
                l_insertar_cola(ultimo, b.pila);
            }
            bifurcacion = CIERTO;
        }
        l_destruir(l);
    }
    l_insertar_cabeza(trv, b.camino);
    if (igual(ultimo, primero)) {
        contorno = pa_recinto_de_trozos(b.camino, FALSO, paViejo, planta);
        nuevo = ptv_crea_panyo_recinto(contorno, b.camino, trvs, paViejo, paNuevo, planta);
        ptv_reparte_trozos(l_copiar(b.camino), nuevo, trvs, paViejo, NULL, FALSO, planta);
        goto fin;
    }
    if (!bifurcacion) goto fin;

    {
        // Backward from the origin while unambiguous.
        for (nodo_lista_t *m = l_primero(b.pendientes); m != NULL; m = l_siguiente(m, b.pendientes))
            b.libres.devuelve((trozo_viga_t *)l_dato(m));
        BOOL retroceder = FALSO;
        while (!retroceder && !igual(primero, ultimo) && !b.libres.vacia()) {
            lista_t *l = b.libres.extrae(primero, NULL);
            const int32_t n = l_longitud(l);
            if (n == 0) {
                l_destruir(l);
                goto fin;
            }
            if (n == 1) {
                trozo_viga_t *t = (trozo_viga_t *)l_dato(l_primero(l));
                l_insertar_cabeza(t, b.camino);
                primero = lejano(t, primero);
                l_destruir(l);
                continue;
            }
            for (nodo_lista_t *m = l_primero(l); m != NULL; m = l_siguiente(m, l))
                b.libres.devuelve((trozo_viga_t *)l_dato(m));
            l_destruir(l);
            trozo_viga_t *K = NULL;
            for (nodo_lista_t *m = l_primero(b.pendientes); m != NULL && K == NULL; m = l_siguiente(m, b.pendientes))
                if (toca((trozo_viga_t *)l_dato(m), primero)) K = (trozo_viga_t *)l_dato(m);
            if (K == NULL) {
                retroceder = CIERTO;
                continue;
            }
            l_insertar_cola(K, b.camino);
            contorno = pa_recinto_de_trozos(b.camino, FALSO, paViejo, planta);
            if (contorno != NULL && ptv_recinto_envuelve_panyo(contorno, b.camino, paViejo) == NULL) {
                primero = ultimo;
            } else {
                if (contorno != NULL) r_libera(contorno);
                contorno = NULL;
                l_extraer_cola(b.camino);
                retroceder = CIERTO;
            }
        }
        if (igual(primero, ultimo)) {
            if (contorno == NULL) contorno = pa_recinto_de_trozos(b.camino, FALSO, paViejo, planta);
            nuevo = ptv_crea_panyo_recinto(contorno, b.camino, trvs, paViejo, paNuevo, planta);
            ptv_reparte_trozos(l_copiar(b.camino), nuevo, trvs, paViejo, NULL, FALSO, planta);
            goto fin;
        }
    }

    {
        // Backtracking.
        b.libres.quita(b.pendientes);
        trozo_viga_t *K = (trozo_viga_t *)extrae_ultimo(b.pendientes);
        extrae_ultimo(b.pila);
        trozo_viga_t *ult = (trozo_viga_t *)l_dato(l_ultimo(b.camino));
        ultimo = K != NULL ? comun(K, ult) : NULL;
        ASERTO_TEXTO(ultimo != NULL, "ultimo");
        if (ultimo == NULL) goto fin;
        if (igual(ultimo, primero) && mismos(K, ult)) ultimo = lejano(K, ultimo);
        l_destruir(b.prueba);
        b.prueba = l_copiar(b.camino);
        l_insertar_cola(K, b.prueba);
        l_insertar_cola(K, b.tomadas);
        ultimo = lejano(K, ultimo);
        int pasos = 0;
        for (;;) {
            while (ultimo != NULL && !igual(ultimo, primero) && !l_vacia(b.prueba)) {
                lista_t *l = b.libres.extrae(ultimo, ap_punto(primero));
                const int32_t n = l_longitud(l);
                if (n > 0) {
                    trozo_viga_t *cerca = (trozo_viga_t *)l_dato(l_ultimo(l));
                    if (n >= 2) {
                        for (nodo_lista_t *m = l_primero(l); m != NULL; m = l_siguiente(m, l))
                            l_insertar_cola(l_dato(m), b.pendientes);
                        for (int32_t i = 0; i < n - 1; i++) l_insertar_cola(ultimo, b.pila);
                        l_insertar_cola(extrae_ultimo(b.pendientes), b.tomadas);
                    }
                    l_insertar_cola(cerca, b.prueba);
                    ultimo = lejano(cerca, ultimo);
                } else {
                    ultimo = b.retrocede(NULL);
                    if (++pasos >= s_pasosPregunta) {
                        pasos = 0;
                        if (!sigue_buscando())
                            while (!l_vacia(b.prueba)) l_extraer_cola(b.prueba);
                    }
                }
                l_destruir(l);
            }
            if (ultimo == NULL || !igual(ultimo, primero) || l_vacia(b.prueba)) break;
            lista_t *pol = pa_poligono_de_cadena(b.prueba);
            if (pol == NULL) break;
            trozo_viga_t *R = ptv_recinto_envuelve_panyo(pol, b.prueba, paViejo);
            if (R == NULL) {
                nuevo = ptv_crea_panyo_recinto(NULL, b.prueba, trvs, paViejo, paNuevo, planta);
                b.libres.vacia_todo();
                ptv_reparte_trozos(l_copiar(b.prueba), nuevo, trvs, paViejo, pol, CIERTO, planta);
                break;
            }
            r_libera(pol);
            ultimo = b.retrocede(R);
        }
    }

fin:
    l_insertar_cola(trv, trvs);
    for (lista_t *l : {b.camino, b.pendientes, b.pila, b.tomadas, b.prueba}) l_destruir(l);
    if (nuevo == NULL) nuevo = paNuevo;
    if (nuevo != NULL) {
        if (pa_num_trozos_viga(nuevo) > 0) {
            dp_dibuja_panyo(nuevo);
        } else {
            quita(nuevo, pl_panyos(planta));
            pa_libera(nuevo);
            nuevo = NULL;
        }
    }
    return nuevo;
}

panyo_t *ptv_busca_recinto(trozo_viga_t *trv, lista_t *trvs, panyo_t *paViejo, panyo_t *paNuevo,
                           planta_uni_t *planta)
{
    return busca_recinto<libres_t>(trv, trvs, paViejo, paNuevo, planta);
}

panyo_t *ptv_busca_recinto_sin_indice(trozo_viga_t *trv, lista_t *trvs, panyo_t *paViejo, panyo_t *paNuevo,
                                      planta_uni_t *planta)
{
    return busca_recinto<libres_lista_t>(trv, trvs, paViejo, paNuevo, planta);
}
