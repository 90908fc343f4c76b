// cargcim.cpp - the foundation-load sheets' label offsets and the sheet's
// slot (see cargcim.h).
#define MODULO_FUENTE "cargcim (TRABEX)"
#include "cargcim.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "desrot.h"
#include "cotas.h"
#include "geoobra.h"
#include "obra.h"
#include "tipopl.h"
#include "tplopc.h"
#include "veassert.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_primitivas.h"

namespace {

typedef double despl_t[CARGCIM_NUM_DESPL];

const despl_t DEFECTO = {1.01, 1.01, -1.01, -1.01, -1.01, 1.01};

// One element's records and how many it holds.
struct registros_t {
    despl_t **despl;
    uint16_t num;
    uint16_t *numPropio;   // a wall's own count, NULL for a column
};

uint16_t num_planos(const obra_t *obra)
{
    return obra->datosPlanosEstr != NULL ? obra->datosPlanosEstr->numPlanosCargasCim : 0;
}

// Every column's and every used wall's records; a missing array holds none.
std::vector<registros_t> registros(obra_t *obra)
{
    std::vector<registros_t> r;
    const uint16_t n = num_planos(obra);
    for (uint16_t i = 0; obra->pilar != NULL && i < obra->numPilares; i++) {
        despl_t **d = reinterpret_cast<despl_t **>(&obra->pilar[i].desplRotulos);
        r.push_back({d, *d != NULL ? n : (uint16_t)0, NULL});
    }
    geoObra_t *go = obra->pantallas;
    for (uint16_t i = 0; go != NULL && go->geoUsada != NULL && i < go->numGeoUsadas; i++) {
        pantUsada_t &u = go->geoUsada[i].pantUsada;
        despl_t **d = reinterpret_cast<despl_t **>(&u.desplRotulos);
        r.push_back({d, *d != NULL ? u.numDesplRotulos : (uint16_t)0, &u.numDesplRotulos});
    }
    return r;
}

// Resizes one element's records to n: kept ones stay, new ones copy the
// last kept one, or take the defaults when none was kept.
void cargcim_redimensiona_despl(registros_t &e, uint16_t n)
{
    despl_t *viejo = *e.despl;
    despl_t *nuevo = n > 0 ? static_cast<despl_t *>(mem_malloc((size_t)n * sizeof(despl_t))) : NULL;
    const uint16_t kept = e.num < n ? e.num : n;
    if (kept > 0) memcpy(nuevo, viejo, kept * sizeof(despl_t));
    for (uint16_t k = kept; k < n; k++) memcpy(nuevo[k], kept > 0 ? nuevo[kept - 1] : DEFECTO, sizeof(despl_t));
    if (viejo != NULL) mem_free(viejo);
    *e.despl = nuevo;
    e.num = n;
    if (e.numPropio != NULL) *e.numPropio = n;
}

// Every element with exactly the job's count of records (a wall that holds
// another count, or an array missing, resized with one report).
void iguala_registros(obra_t *obra, std::vector<registros_t> &r)
{
    const uint16_t n = num_planos(obra);
    BOOL dicho = FALSO;
    for (registros_t &e : r) {
        if (e.num == n && (e.numPropio == NULL || *e.numPropio == n)) continue;
        if (!dicho)
            aviso_interno("Los desplazamientos de r\xA2tulos de la obra no tienen los %d planos de cargas a cimentaci\xA2n: "
                          "se completan",
                          FALSO, (int)n);
        dicho = CIERTO;
        cargcim_redimensiona_despl(e, n);
    }
}

// The foundation-load entries' ordinals (USHRT_MAX: a sheet added).
std::vector<uint16_t *> ordinales(tipo_plano_t *tipopl)
{
    std::vector<uint16_t *> o;
    for (int32_t i = 0; tipopl != NULL && tipopl->lista != NULL && i < tipopl->numero; i++)
        if (tipopl->lista[i].tipo == CARGAS_CIMENTACION) o.push_back(&tipopl->lista[i].u.pl_cargas_cim.numero);
    return o;
}

// Removes sheet p: the later entries' ordinals and every element's later
// records move down one place.
void cargcim_borra_plano(obra_t *obra, std::vector<registros_t> &r, std::vector<uint16_t *> &ids, uint16_t p)
{
    const uint16_t n = num_planos(obra);
    for (uint16_t *id : ids)
        if (*id != USHRT_MAX && *id > p && *id < n) (*id)--;
    for (registros_t &e : r) {
        despl_t *d = *e.despl;
        if (p + 1 < n) memmove(&d[p], &d[p + 1], (size_t)(n - p - 1) * sizeof(despl_t));
        if (n == 1) {
            mem_free(d);
            *e.despl = NULL;
        }
        e.num = (uint16_t)(n - 1);
        if (e.numPropio != NULL) *e.numPropio = e.num;
    }
    obra->datosPlanosEstr->numPlanosCargasCim = (uint16_t)(n - 1);
}

// Inserts sheet p: the entries' ordinals from p up one place; every element
// gets a record at p, the defaults with no sheet before, a copy of the last
// at the end, otherwise the offsets of the sheet it is inserted before.
void cargcim_inserta_plano(obra_t *obra, std::vector<registros_t> &r, std::vector<uint16_t *> &ids, uint16_t p)
{
    const uint16_t n = num_planos(obra);
    for (uint16_t *id : ids)
        if (*id != USHRT_MAX && *id >= p && *id < n) (*id)++;
    for (registros_t &e : r) {
        despl_t *d = static_cast<despl_t *>(mem_malloc((size_t)(n + 1) * sizeof(despl_t)));
        despl_t *viejo = *e.despl;
        if (n == 0) {
            memcpy(d[0], DEFECTO, sizeof(despl_t));
        } else {
            memcpy(d, viejo, p * sizeof(despl_t));
            memcpy(d[p], viejo[p < n ? p : n - 1], sizeof(despl_t));
            if (p < n) memcpy(&d[p + 1], &viejo[p], (size_t)(n - p) * sizeof(despl_t));
        }
        if (viejo != NULL) mem_free(viejo);
        *e.despl = d;
        e.num = (uint16_t)(n + 1);
        if (e.numPropio != NULL) *e.numPropio = e.num;
    }
    obra->datosPlanosEstr->numPlanosCargasCim = (uint16_t)(n + 1);
}

}   // namespace

void pil_cargcim_ajusta_num_planos(obra_t *obra, int16_t numCargas, int16_t numReplanteo)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    if (obra->datosPlanosEstr == NULL) {   // a job without structure keeps no sheet records
        if (numCargas != 0 || numReplanteo != 0)
            aviso_interno("La obra no tiene estructura: no guarda planos de cargas a cimentaci\xA2n ni de replanteo",
                          FALSO);
        return;
    }
    const uint16_t n = numCargas > 0 ? (uint16_t)numCargas : 0;
    std::vector<registros_t> r = registros(obra);
    for (registros_t &e : r) cargcim_redimensiona_despl(e, n);
    obra->datosPlanosEstr->numPlanosCargasCim = n;
    desrot_cambia_num_planos(obra, numReplanteo > 0 ? (uint16_t)numReplanteo : 0);
}

void pil_cargcim_ajusta_nuevos_planos(obra_t *obra, tipo_plano_t *tipopl)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->datosPlanosEstr == NULL) return;
    std::vector<registros_t> r = registros(obra);
    iguala_registros(obra, r);
    std::vector<uint16_t *> ids = ordinales(tipopl);
    uint16_t leidos = 0;
    BOOL dicho = FALSO;
    for (uint16_t *id : ids) {
        if (*id != USHRT_MAX && (*id >= num_planos(obra) || *id < leidos)) {
            if (!dicho)
                aviso_interno("La lista de planos nombra un plano de cargas a cimentaci\xA2n que la obra no tiene en "
                              "ese orden: se toma como nuevo",
                              FALSO);
            dicho = CIERTO;
            *id = USHRT_MAX;
        }
        if (*id == USHRT_MAX)
            cargcim_inserta_plano(obra, r, ids, leidos);
        else
            while (*id > leidos) cargcim_borra_plano(obra, r, ids, leidos);
        *id = leidos++;
    }
    while (leidos < num_planos(obra)) cargcim_borra_plano(obra, r, ids, leidos);
    // the setting-out sheets the same way, through the job's own records
    std::vector<desrot_plano_t> repl;
    std::vector<uint16_t *> numeros;
    for (int32_t i = 0; tipopl != NULL && tipopl->lista != NULL && i < tipopl->numero; i++)
        if (tipopl->lista[i].tipo == PLANO_REPLANTEO) {
            uint16_t &k = tipopl->lista[i].u.pl_replanteo.numero;
            const uint16_t N = obra->datosPlanosEstr->numPlanosReplanteo;
            repl.push_back({DESROT_PLANO_REPLANTEO, k < N || k == USHRT_MAX ? k : (uint16_t)DESROT_PLANO_NUEVO});
            numeros.push_back(&k);
        }
    // an ordinal out of order is a new sheet there too
    uint16_t anterior = 0;
    for (desrot_plano_t &p : repl) {
        if (p.indice == DESROT_PLANO_NUEVO) continue;
        if (p.indice < anterior) p.indice = DESROT_PLANO_NUEVO;
        else anterior = (uint16_t)(p.indice + 1);
    }
    desrot_sincroniza_planos(obra, repl.data(), (uint16_t)repl.size());
    for (size_t k = 0; k < repl.size(); k++) *numeros[k] = repl[k].indice;
}

// ---------------------------------------------------------------- the labels' pieces

void cargcim_cargas_hipotesis(BOOL es_pilar, double alfa, const double q[6], int16_t sistema_unidades,
                              double valores[5])
{
    ASERTO_PUNTERO(q);
    ASERTO_PUNTERO(valores);
    if (q == NULL || valores == NULL) return;
    if (es_pilar) {
        const double c = cos(alfa), s = sin(alfa);
        valores[0] = q[0];
        valores[1] = -(q[4] * c - q[5] * s);
        valores[2] = -(q[5] * c + q[4] * s);
        valores[3] = q[2] * c + q[1] * s;
        valores[4] = q[2] * s - q[1] * c;
    } else {
        valores[0] = q[0];
        valores[1] = q[4];
        valores[2] = q[5];
        valores[3] = -q[2];
        valores[4] = q[1];
    }
    ASERTO(sistema_unidades == 1 || sistema_unidades == 2);
    if (sistema_unidades == 2)
        for (int i = 0; i < 5; i++) valores[i] *= 9.81;
}

void cargcim_dibuja_arranque(vplan_salida_t *salida, const obra_t *obra, uint16_t punto, int32_t E)
{
    ASERTO_PUNTERO(salida);
    ASERTO_PUNTERO(obra);
    if (salida == NULL || obra == NULL || obra->puntos == NULL) return;
    if (punto >= obra->puntos->PunBase.numero) {   // a point the job does not hold: nothing to mark
        ASERTO_TEXTO(FALSO, "punto < PunBase.numero");
        return;
    }
    const double divisor = salida->m_salida == SALIDA_PANTALLA || E <= 0 ? 1.0 : (double)E;
    double x = 0.0, y = 0.0;
    cota_xy_punto(punto, &obra->puntos->PunBase, &x, &y);
    x /= divisor;
    y /= divisor;
    const double g = 0.05 / divisor, d = g * 0.70710678;
    vplan_linea(salida, x - g, y, x + g, y);
    vplan_linea(salida, x, y - g, x, y + g);
    vplan_linea(salida, x - d, y - d, x + d, y + d);
    vplan_linea(salida, x - d, y + d, x + d, y - d);
}

void cargcim_texto_cota(const obra_t *obra, uint16_t pil, int32_t unidades, uint16_t decimales, char *texto, size_t tam)
{
    ASERTO_PUNTERO(texto);
    if (texto == NULL || tam == 0) return;
    texto[0] = '\0';
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    ASERTO_TEXTO(pil < obra->numPilares, "pil_o_pant < obra->numPilares");
    if (pil >= obra->numPilares || obra->pilar == NULL) return;
    const pilar_t &p = obra->pilar[pil];
    const double z = obra_cota_planta(obra, p.primeraPlanta) + p.cota_sup_apoyo_gpi;
    if (z == 0.0 && p.gpi == 0) return;
    ASERTO(unidades >= 0 && unidades <= 2);
    const double factor = unidades == 1 ? 100.0 : unidades == 2 ? 1000.0 : 1.0;
    const double escala = pow(10.0, decimales);
    const double v = floor(z * factor * escala + 0.5) / escala;
    snprintf(texto, tam, " (z:%g)", v == 0.0 ? 0.0 : v);
}
