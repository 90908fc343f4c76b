// grabamod.cpp - the model written into the solver's files.
#include "grabamod.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "acciones.h"
#include "elemento.h"
#include "frbahinc.h"
#include "frelems.h"
#include "frlocel.h"
#include "frparte.h"
#include "frpilar.h"
#include "frtipos.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkstr.h"

#define MODULO_FUENTE "grabamod"

namespace {

const int32_t VALORES_PUNTO_PILAR = 6;   // N, Qy, -Qx, T, Mx, My

std::string temporal_de(const char *nombre)
{
    std::string t = nombre;
    t.replace(t.size() - 3, 3, "TM$");
    return t;
}

std::string formato(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
std::string formato(const char *fmt, ...)
{
    char b[256];
    va_list a;
    va_start(a, fmt);
    vsnprintf(b, sizeof b, fmt, a);
    va_end(a);
    return b;
}

void error(std::string *errores, const std::string &linea)
{
    if (errores != nullptr) *errores += linea + "\n";
}

// One stored load from one of the model's.
fr_carga_t carga_de(const mod_carga_t &c)
{
    fr_carga_t f{};
    f.hip = c.hip;
    f.coefPerm = c.permanencia / 100.0;
    f.codigo = c.codigo;
    switch (c.codigo) {
    case MOD_CARGA_BARRA_UNIFORME: f.num_valores = 1; break;
    case MOD_CARGA_BARRA_FAJA: f.num_valores = 3; break;
    case MOD_CARGA_BARRA_PUNTUAL: f.num_valores = 2; break;
    case MOD_CARGA_PARTE_X:
    case MOD_CARGA_PARTE_Y: f.num_valores = 2; break;
    case MOD_CARGA_PARTE_MZ: f.num_valores = 1; break;
    case MOD_CARGA_PILAR_P_CABEZA:
    case MOD_CARGA_PILAR_X_CABEZA:
    case MOD_CARGA_PILAR_Y_CABEZA: f.num_valores = 3; break;
    default: f.num_valores = 0; break;   // the column's self weight
    }
    for (uint16_t i = 0; i < f.num_valores; i++) f.valores[i] = c.v[i];
    if (c.destino == MOD_EN_BARRA) {
        // no seismic block: coefRedistribucion and the two directions' data 0
        for (int i = 0; i < 7; i++) f.valores[f.num_valores + i] = 0.0;
        f.num_valores = (uint16_t)(f.num_valores + 7);
        f.num_enteros = 4;
        for (int i = 0; i < 4; i++) f.enteros[i] = FRBAH_SIN_HIP;
    }
    return f;
}

frpilar_t registro_pilar(const mod_pilar_t &p)
{
    frpilar_t r{};
    r.tipo = p.tipo;
    r.xorg = p.xorg, r.yorg = p.yorg, r.zorg = p.zorg;
    r.dxorg = p.dxorg, r.dyorg = p.dyorg, r.dzorg = p.dzorg;
    r.xext = p.xext, r.yext = p.yext, r.zext = p.zext;
    r.dxext = p.dxext, r.dyext = p.dyext, r.dzext = p.dzext;
    r.giro = p.giro, r.E = p.E, r.nu = p.nu, r.PE = p.PE;
    r.peso_origen = p.peso_origen, r.peso_extremo = p.peso_extremo;
    r.factFlex = p.factFlex, r.factTor = p.factTor, r.factAxil = p.factAxil;
    r.def_a_cort = 'N';
    r.factEmpOrg = p.factEmpOrg, r.factEmpExt = p.factEmpExt;
    r.b = p.b, r.h = p.h;
    r.modulo_balasto_base = p.modulo_balasto_base;
    return r;
}

bahorzinc_t registro_barra(const mod_barra_t &b)
{
    bahorzinc_t r{};
    r.tipo = b.tipo;
    r.xorg = b.xorg, r.yorg = b.yorg, r.zorg = b.zorg;
    r.dxorg = b.dxorg, r.dyorg = b.dyorg, r.dzorg = b.dzorg;
    r.xext = b.xext, r.yext = b.yext, r.zext = b.zext;
    r.dxext = b.dxext, r.dyext = b.dyext, r.dzext = b.dzext;
    r.E = b.E, r.nu = b.nu, r.factRigidez = b.factRigidez, r.factTor = b.factTor;
    r.def_a_cort = b.def_a_cort;
    r.aplicar_empotramientos_a_matriz_rigidez = 'S';
    r.EmpOrg = b.EmpOrg, r.EmpExt = b.EmpExt;
    r.b = b.b, r.h = b.h;
    r.modulo_balasto = b.modulo_balasto;
    r.ancho_izq_viga_flotante = b.ancho_izq_viga_flotante;
    r.ancho_der_viga_flotante = b.ancho_der_viga_flotante;
    return r;
}

void anyade_parte_nudo(vars_locel_t *v, uint32_t parte, uint32_t nudo)
{
    fr_vars_anyade_gdl(v, (int32_t)mod_gdl(parte, 1));
    fr_vars_anyade_gdl(v, (int32_t)mod_gdl(parte, 2));
    fr_vars_anyade_gdl(v, (int32_t)mod_gdl(nudo, 1));
    fr_vars_anyade_gdl(v, (int32_t)mod_gdl(nudo, 2));
    fr_vars_anyade_gdl(v, (int32_t)mod_gdl(nudo, 3));
    fr_vars_anyade_gdl(v, (int32_t)mod_gdl(parte, 3));
}

// The element records into the open file, the index in pos; FALSO after a
// refusal (written in *errores).
struct escritor_t {
    FILE *f;
    uint16_t F;
    BOOL masas;
    std::vector<elemento_pos_t> pos;
    std::string *errores;

    BOOL graba(vars_locel_t *v, datos_elem_t *d, const std::string &que)
    {
        elemento_pos_t p{};
        if ((uint64_t)lc_ftell(f) > (uint64_t)INT32_MAX) {
            error(errores, "ELEMENTO.PRV: byte position beyond 2^31 - 1 at " + que);
            locel_libera(v);
            return FALSO;
        }
        const BOOL bien = elemento_graba_registro(f, v, d, F, masas, &p);
        locel_libera(v);
        if (!bien) {
            error(errores, "ELEMENTO.PRV: record refused (too long or invalid) for " + que);
            return FALSO;
        }
        p.ielem_front = (uint32_t)pos.size();
        pos.push_back(p);
        return CIERTO;
    }
};

BOOL graba_elementos(const modelo_t *m, escritor_t *w, int32_t *numEsf)
{
    // the loads of each element, in model order
    std::vector<std::vector<fr_carga_t>> cp(m->pilares.size()), cb(m->barras.size());
    std::vector<std::vector<fr_carga_t>> cn(m->numeros.size() + 1);
    for (const mod_carga_t &c : m->cargas) {
        if (c.destino == MOD_EN_PILAR && c.elemento < cp.size()) cp[c.elemento].push_back(carga_de(c));
        else if (c.destino == MOD_EN_BARRA && c.elemento < cb.size()) cb[c.elemento].push_back(carga_de(c));
        else if (c.destino == MOD_EN_PARTE && c.elemento >= 1 && c.elemento <= m->numeros.size())
            cn[c.elemento].push_back(carga_de(c));
    }
    auto demasiadas = [&](size_t n, const std::string &que) {
        if (n <= 0xFFFFu) return FALSO;
        error(w->errores, "ELEMENTO.PRV: more than 65535 loads on " + que);
        return CIERTO;
    };
    int64_t esf = 0;
    for (size_t i = 0; i < m->pilares.size(); i++) {
        const mod_pilar_t &p = m->pilares[i];
        const std::string que = formato("column %u floor %u span %u", (unsigned)p.pilar + 1u, (unsigned)p.planta,
                                        (unsigned)p.tramo + 1u);
        if (demasiadas(cp[i].size(), que)) return FALSO;
        frpilar_t r = registro_pilar(p);
        vars_locel_t *v = locel_crea();
        anyade_parte_nudo(v, p.parteOrg, p.nudoOrg);
        anyade_parte_nudo(v, p.parteExt, p.nudoExt);
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_PILAR);
        d.registro = &r;
        d.num_puntos_esf = p.numPuntosEsf;
        if (p.numPuntosEsf > 0) {
            if (esf > INT32_MAX) {
                error(w->errores, "ELEMENTO.PRV: force position beyond 2^31 - 1 at " + que);
                locel_libera(v);
                return FALSO;
            }
            d.pos_primer_esf = (int32_t)esf;
            esf += (int64_t)VALORES_PUNTO_PILAR * p.numPuntosEsf;
        }
        d.num_cargas = (uint16_t)cp[i].size();
        d.datosCargas = cp[i].empty() ? nullptr : cp[i].data();
        if (!w->graba(v, &d, que)) return FALSO;
    }
    for (size_t i = 0; i < m->barras.size(); i++) {
        const mod_barra_t &b = m->barras[i];
        const std::string que = b.vigueta ? formato("joist %u of panel %u level %u", (unsigned)b.trozo + 1u,
                                                    (unsigned)b.viga + 1u, (unsigned)b.nivel)
                                          : formato("beam %u piece %u level %u", (unsigned)b.viga + 1u,
                                                    (unsigned)b.trozo + 1u, (unsigned)b.nivel);
        if (demasiadas(cb[i].size(), que)) return FALSO;
        bahorzinc_t r = registro_barra(b);
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, (int32_t)b.nudoOrg);
        fr_vars_anyade_nudo(v, (int32_t)b.nudoExt);
        fr_vars_anyade_nudo(v, (int32_t)b.parte);
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_BAHORZINC);
        d.registro = &r;
        d.num_cargas = (uint16_t)cb[i].size();
        d.datosCargas = cb[i].empty() ? nullptr : cb[i].data();
        if (!w->graba(v, &d, que)) return FALSO;
    }
    for (uint32_t n = 1; n <= m->numeros.size(); n++) {
        if (cn[n].empty()) continue;
        const mod_numero_t &num = m->numeros[n - 1];
        const std::string que = formato("floor part %u (level %u)", (unsigned)n, (unsigned)num.nivel);
        if (demasiadas(cn[n].size(), que)) return FALSO;
        frparte_t r{num.x, num.y, num.z};
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, (int32_t)n);
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_PARTE);
        d.registro = &r;
        d.num_cargas = (uint16_t)cn[n].size();
        d.datosCargas = cn[n].data();
        if (!w->graba(v, &d, que)) return FALSO;
    }
    if (esf > INT32_MAX) {
        error(w->errores, "ELEMENTO.PRV: force count beyond 2^31 - 1");
        return FALSO;
    }
    *numEsf = (int32_t)esf;
    return CIERTO;
}

void limites_de(const modelo_t *m, double lim[6])
{
    BOOL alguno = FALSO;
    for (const mod_numero_t &n : m->numeros) {
        if (n.clase != MOD_NUDO) continue;
        const double c[3] = {n.x, n.y, n.z};
        for (int k = 0; k < 3; k++) {
            lim[k] = alguno ? std::min(lim[k], c[k]) : c[k];
            lim[3 + k] = alguno ? std::max(lim[3 + k], c[k]) : c[k];
        }
        alguno = CIERTO;
    }
    if (!alguno)
        for (int k = 0; k < 6; k++) lim[k] = 0.0;
}

void graba_sismo(const void *sismo, FILE *f) { datsismo_graba((const datsismo_t *)sismo, f); }

}   // namespace

void *mod_lee_sismo(const uint16_t *version, FILE *f) { return datsismo_lee(version, f); }

void mod_destruye_sismo(void **sismo)
{
    datsismo_t *s = (datsismo_t *)*sismo;
    datsismo_libera(&s);
    *sismo = NULL;
}

BOOL mod_graba(const modelo_t *m, const mod_rutas_t *rutas, std::string *errores)
{
    ASERTO_PUNTERO(m);
    if (m == NULL) return FALSO;
    // limits that do not depend on what is written
    BOOL bien = CIERTO;
    if (m->F == 0 || m->F > MOD_MAX_HIP_FRONT) {
        error(errores, formato("PARAMETR.PRV: %u front hypotheses (1 to %d)", (unsigned)m->F, MOD_MAX_HIP_FRONT));
        bien = FALSO;
    }
    if (m->gdlFijos.size() > MOD_MAX_GDL_FIJOS) {
        error(errores, formato("NODFIJOS.PRV: %zu fixed DOFs (at most %u)", m->gdlFijos.size(), MOD_MAX_GDL_FIJOS));
        bien = FALSO;
    }
    if (m->numVarDinam > 0xFFFFu) {
        error(errores, formato("PARAMETR.PRV: %u dynamic DOFs (at most 65535)", (unsigned)m->numVarDinam));
        bien = FALSO;
    }
    if ((uint64_t)m->numeros.size() * 3u > (uint64_t)INT32_MAX) {
        error(errores, "PARAMETR.PRV: the DOF count does not fit 31 bits");
        bien = FALSO;
    }
    if (!bien) return FALSO;

    const std::string tElem = temporal_de(MOD_FICH_ELEMENTO_PRV);
    const std::string tFijos = temporal_de(MOD_FICH_NODFIJOS_PRV);
    const std::string tCoacc = temporal_de(MOD_FICH_COACC_PRV);
    vdir_crea_directorios_de_fichero(MOD_FICH_ELEMENTO_PRV);

    escritor_t w{nullptr, m->F, (BOOL)(m->numVarDinam > 0 ? CIERTO : FALSO), {}, errores};
    w.f = lc_fopen(tElem.c_str(), "wb", MODULO_FUENTE, __LINE__);
    int32_t numEsf = 0;
    bien = graba_elementos(m, &w, &numEsf);
    lc_fclose(w.f);
    if (!bien) {
        vdir_borra_fichero(tElem.c_str());
        return FALSO;
    }

    FILE *f = lc_fopen(tFijos.c_str(), "wb", MODULO_FUENTE, __LINE__);
    for (uint32_t g : m->gdlFijos) bin_graba_long((int32_t)g, f);
    lc_fclose(f);
    f = lc_fopen(tCoacc.c_str(), "wb", MODULO_FUENTE, __LINE__);
    for (size_t i = 0; i < m->gdlFijos.size() * m->F; i++) bin_graba_double(0.0, f);
    lc_fclose(f);

    // every part is complete: the new set replaces the old one
    vdir_borra_fichero(MOD_FICH_ELEMENTO_PRV);
    vdir_renombra(tElem.c_str(), MOD_FICH_ELEMENTO_PRV);
    vdir_borra_fichero(MOD_FICH_NODFIJOS_PRV);
    vdir_renombra(tFijos.c_str(), MOD_FICH_NODFIJOS_PRV);
    vdir_borra_fichero(MOD_FICH_COACC_PRV);
    vdir_renombra(tCoacc.c_str(), MOD_FICH_COACC_PRV);
    const uint32_t numElem = (uint32_t)w.pos.size();
    elemento_graba_nelem(0, nullptr, numElem, 0);
    elemento_graba_pos(numElem, w.pos.data());
    elemento_graba_usos(0, nullptr);
    double lim[6];
    limites_de(m, lim);
    elemento_graba_limites(lim);

    front_t p{};
    p.primer_campo = 0;
    p.NumVar = (uint32_t)(3u * m->numeros.size());
    p.NumElem = numElem;
    p.NumHip = m->F;
    p.NumGdlFijos = (uint16_t)m->gdlFijos.size();
    p.MaxNevab = !m->pilares.empty() ? 12 : !m->barras.empty() ? 9 : 3;
    p.campo_byte_1 = 8;
    p.NumVarDinam = (uint16_t)m->numVarDinam;
    p.NumEsfuerzos = (uint32_t)numEsf;
    uint16_t maxPuntos = 0;
    for (const mod_pilar_t &pi : m->pilares) maxPuntos = std::max(maxPuntos, pi.numPuntosEsf);
    p.MaxEsfuerzos = (uint16_t)(VALORES_PUNTO_PILAR * maxPuntos);
    auto copia = [](const char *s) { return s != nullptr ? cad_duplica(s) : nullptr; };
    if (rutas != nullptr) {
        p.pathEsfuerzos = copia(rutas->esfuerzos);
        p.pathEsfGlobales = copia(rutas->esfGlobales);
        p.pathMuros = copia(rutas->muros);
        p.pathDesplazamientos = copia(rutas->desplazamientos);
        p.pathDesplazamientosSST = copia(rutas->despSST);
    }
    // the job's seismic record, and the model's kind
    p.sismo = m->sismo;
    p.TipoFront = m->sismo != NULL ? m->tipoFront : 0;
    fr_graba_param(&p, CIERTO, graba_sismo);
    p.sismo = NULL;   // the model's
    p.TipoFront = 0;
    fr_libera_front(&p, NULL);
    return CIERTO;
}
