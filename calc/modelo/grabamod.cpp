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
#include "frtrian6.h"
#include "panelsst.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkstr.h"

// Passed with the line number to lc_fopen, to tell which place opened the file.
#define MODULO_FUENTE "grabamod"
#define MOD_PUNTOS_BARRA 3   // force points of a beam piece: its ends and its middle
static_assert(MOD_PUNTOS_VIGUETA != MOD_PUNTOS_BARRA, "the post-processing tells joists from beams by their points");

namespace {

const int32_t VALORES_PUNTO_PILAR = 6;   // N, Qy, -Qx, T, Mx, My

// The force points of a bar of the element file (none for a connection bar).
uint16_t puntos_barra(const mod_barra_t &b)
{
    // The connection bar is tested first, so it has no points even if it is also marked as a
    // joist.
    return b.ficticia ? 0 : b.vigueta ? MOD_PUNTOS_VIGUETA : MOD_PUNTOS_BARRA;
}

// Swaps the last three characters, so ELEMENTO.PRV becomes ELEMENTO.TM$. The name must have at
// least three characters, or the position passed to replace would wrap around.
std::string temporal_de(const char *nombre, const char *ext = "TM$")
{
    std::string t = nombre;
    t.replace(t.size() - 3, 3, ext);
    return t;
}

// Messages add up, one a line; with a null errores they are dropped and only the return value
// tells of the refusal.
void error(std::string *errores, const std::string &linea)
{
    if (errores != nullptr) *errores += linea + "\n";
}

// One stored load from one of the model's.
fr_carga_t carga_de(const mod_carga_t &c)
{
    // Starts from zero, so values and integers that a code does not use are stored as 0. The
    // permanence goes from per cent to a fraction, 60 becoming 0.6.
    fr_carga_t f{};
    f.hip = c.hip;
    f.coefPerm = c.permanencia / 100.0;
    f.codigo = c.codigo;
    // The code fixes how many values are stored. A new load code needs its own case here, or it
    // falls to the default and is stored with no values at all.
    switch (c.codigo) {
    case MOD_CARGA_BARRA_UNIFORME: f.num_valores = 1; break;
    case MOD_CARGA_BARRA_FAJA: f.num_valores = 3; break;
    case MOD_CARGA_BARRA_PUNTUAL: f.num_valores = 2; break;
    case MOD_CARGA_PARTE_X:
    case MOD_CARGA_PARTE_Y: f.num_valores = 2; break;
    case MOD_CARGA_PARTE_MZ: f.num_valores = 1; break;
    case MOD_CARGA_PILAR_SISMO_X_PIE:
    case MOD_CARGA_PILAR_SISMO_X_CABEZA:
    case MOD_CARGA_PILAR_SISMO_Y_PIE:
    case MOD_CARGA_PILAR_SISMO_Y_CABEZA: f.num_valores = 2; break;
    case MOD_CARGA_NUDO_ORIGEN:
    case MOD_CARGA_NUDO_EXTREMO:
    case MOD_CARGA_PILAR_P_PIE:
    case MOD_CARGA_PILAR_P_CABEZA:
    case MOD_CARGA_PILAR_X_CABEZA:
    case MOD_CARGA_PILAR_Y_CABEZA: f.num_valores = 3; break;
    default: f.num_valores = 0; break;   // the column's self weight
    }
    for (uint16_t i = 0; i < f.num_valores; i++) f.valores[i] = c.v[i];
    if (c.destino == MOD_EN_BARRA) {
        // the model holds a bar's gravity load downward positive, the bar
        // element takes its force along Z (upward positive)
        f.valores[0] = -f.valores[0];
        // the seismic block: coefRedistribucion 0, then each direction's
        // group (none while its coefficient is 0)
        double *s = f.valores + f.num_valores;
        // The seismic block lies right behind the load's own values, so its place depends on the
        // code: a uniform load has its value in 0 and the block in 1 to 7, a strip load in 3 to 9.
        // The FRBAH_ offsets count from s, not from the start of valores.
        for (int i = 0; i < 7; i++) s[i] = 0.0;
        for (int i = 0; i < 4; i++) f.enteros[i] = FRBAH_SIN_HIP;
        for (int d = 0; d < 2; d++) {
            // A direction without a positive coefficient keeps the zeros and the empty hypothesis
            // marks set above.
            if (c.sismo.coef[d] <= 0.0) continue;
            s[d == 0 ? FRBAH_COEF_SISMO_X : FRBAH_COEF_SISMO_Y] = c.sismo.coef[d];
            // X uses integers 0 and 1, Y uses 2 and 3.
            f.enteros[2 * d] = c.sismo.hip1[d];
            f.enteros[2 * d + 1] = c.sismo.hip2[d];
            // The eccentricities belong to the pair of hypotheses; with only one of them they stay
            // at 0.
            if (c.sismo.hip2[d] != MOD_SIN_HIP) {
                s[d == 0 ? FRBAH_EXCENT1_X : FRBAH_EXCENT1_Y] = c.sismo.e1[d];
                s[d == 0 ? FRBAH_EXCENT2_X : FRBAH_EXCENT2_Y] = c.sismo.e2[d];
            }
        }
        // A bar load is stored with its own count plus seven, so a uniform one has 8 values, and
        // with four integers whether or not it has a seismic part.
        f.num_valores = (uint16_t)(f.num_valores + 7);
        f.num_enteros = 4;
    }
    return f;
}

// Copies the model's column into the element's record. Fields not named here stay at zero from the
// initialiser, so a new field of the record needs its line here to have any effect.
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
    // Fixed for columns; a bar takes this flag from the model instead.
    r.def_a_cort = 'N';
    r.factEmpOrg = p.factEmpOrg, r.factEmpExt = p.factEmpExt;
    r.b = p.b, r.h = p.h;
    r.modulo_balasto_base = p.modulo_balasto_base;
    return r;
}

// Serves both the bars of the general model and those of the slab file, so a change here reaches
// both. The heights are the building's; mod_graba_barras_losa shifts them afterwards in its own
// copy.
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
    r.ficticia = b.ficticia ? 1 : 0;
    return r;
}

// Adds the six freedoms of one element node: 1 and 2 of the part, the node's own three, then 3 of
// the part. The order is that of the element's local freedoms and must not be changed on its own.
// Nodes on the same part share its three freedoms. Two calls make a column's 12 and six make a
// triangle's 36.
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
    // One entry a record, in writing order; mod_graba joins the index of the substructures and
    // that of the general elements.
    std::vector<elemento_pos_t> pos;
    std::string *errores;

    // Takes over v and frees it on each way out, so a caller must not touch it after the call. A
    // caller that gives up before calling has to free v itself. An entry is added to the index
    // only when the record was written.
    BOOL graba(vars_locel_t *v, datos_elem_t *d, const std::string &que)
    {
        elemento_pos_t p{};
        // Compared as unsigned, so a negative position from a failed lc_ftell becomes a huge
        // number and is refused as well.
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
        // The element's place in its front, which is its place in the index so far. graba_paneles
        // counts again from 0 for each substructure.
        p.ielem_front = (uint32_t)pos.size();
        pos.push_back(p);
        return CIERTO;
    }
};

// The triangles of every wall's storey, in the general model after the
// beams: three force points of eight values each, their self weight and
// pressure loads.
BOOL graba_muros(const modelo_t *m, escritor_t *w, int64_t *esf)
{
    // The loads of a wall storey are gathered once and then given to each of its triangles. The
    // force positions go on from *esf, which graba_elementos has brought to the end of the bars.
    for (size_t j = 0; j < m->muros.size(); j++) {
        const mod_muro_t &e = m->muros[j];
        const std::string que = cad_formato_texto("wall %u floor %u", (unsigned)e.muro + 1u, (unsigned)e.planta);
        std::vector<const mod_carga_t *> cargas;
        for (const mod_carga_t &c : m->cargas)
            if (c.destino == MOD_EN_MURO && c.elemento == j) cargas.push_back(&c);
        // The record counts its loads in 16 bits, so more than that cannot be stored.
        if (cargas.size() > 0xFFFFu) {
            error(w->errores, "ELEMENTO.PRV: more than 65535 loads on " + que);
            return FALSO;
        }
        for (uint32_t t = 0; t < mod_muro_num_triangulos(&e); t++) {
            unsigned ix[6], iy[6];
            mod_malla_triangulo(e.nx, t, ix, iy);
            triang6_t r{};
            vars_locel_t *v = locel_crea();
            // Each of the six grid points gives its coordinates and its two numbers, the node and
            // the set of three shared freedoms. Geometry and freedoms are filled in one loop so
            // that both follow the same order of nodes.
            for (int k = 0; k < 6; k++) {
                mod_muro_punto(&e, ix[k], iy[k], &r.nudo[k].x, &r.nudo[k].y, &r.nudo[k].z);
                r.nudo[k].dx = e.dx;
                r.nudo[k].dy = e.dy;
                r.coplanar[k] = 'S';
                uint32_t nudo, terna;
                mod_muro_numeros(&e, ix[k], iy[k], &nudo, &terna);
                anyade_parte_nudo(v, terna, nudo);
            }
            // The two sides add up to one thickness, the same at the three corners: 0.15 and 0.15
            // give 0.30.
            r.t1 = r.t2 = r.t3 = e.espesorIzq + e.espesorDer;
            r.E = e.E;
            r.nu = e.nu;
            r.factor_E_TP = r.factor_E_PL = 1.0;
            r.peso_especifico = e.PE;
            std::vector<fr_carga_t> fc;
            for (const mod_carga_t *c : cargas) {
                fr_carga_t f{};
                f.hip = c->hip;
                f.coefPerm = c->permanencia / 100.0;
                f.codigo = c->codigo;
                // A pressure varies over the wall, so its three values are worked out for this
                // triangle, with v[0] telling which pressure is meant. The other loads are passed
                // on without values.
                if (c->codigo == MOD_CARGA_TRIANG_PRESION) {
                    f.num_valores = 3;
                    mod_muro_presiones_triangulo(&e, (uint32_t)c->v[0], t, f.valores);
                }
                fc.push_back(f);
            }
            // Tested before the cast to the 32-bit field. It covers only where the block starts;
            // the end of the last one is covered by the final test in graba_elementos.
            if (*esf > INT32_MAX) {
                error(w->errores, "ELEMENTO.PRV: force position beyond 2^31 - 1 at " + que);
                locel_libera(v);
                return FALSO;
            }
            datos_elem_t d{};
            fr_inicia_datos_elem(&d);
            d.tipo = FR_CODIGO_TIPO(FR_TRIANG6);
            // The description only points at the local record and loads, so both must live until
            // graba has returned.
            d.registro = &r;
            d.num_puntos_esf = 3;
            d.pos_primer_esf = (int32_t)*esf;
            *esf += 3 * MOD_VALORES_PUNTO_TRIANG;
            d.num_cargas = (uint16_t)fc.size();
            d.datosCargas = fc.empty() ? nullptr : fc.data();
            if (!w->graba(v, &d, que + cad_formato_texto(" triangle %u", (unsigned)t + 1u))) return FALSO;
        }
    }
    return CIERTO;
}

// Writes columns, bars, wall triangles and loaded floor parts, in that order, while esf counts the
// force values handed out. Other functions work out the same positions without reading the file:
// mod_posiciones_esfuerzos for the columns, mod_primer_esfuerzo_muros and
// mod_primer_esfuerzo_barras_losa for what follows. A change of order or of point counts has to be
// made in all of them.
BOOL graba_elementos(const modelo_t *m, escritor_t *w, int32_t *numEsf)
{
    // the loads of each element, in model order
    std::vector<std::vector<fr_carga_t>> cp(m->pilares.size()), cb(m->barras.size());
    // Indexed by the number itself, which starts at 1; slot 0 stays empty.
    std::vector<std::vector<fr_carga_t>> cn(m->numeros.size() + 1);
    // Sorting the loads in one pass saves going through the whole list for each element. Loads on
    // walls and panels match no branch and are picked up by graba_muros and graba_paneles.
    for (const mod_carga_t &c : m->cargas) {
        if (c.destino == MOD_EN_PILAR && c.elemento < cp.size()) cp[c.elemento].push_back(carga_de(c));
        else if (c.destino == MOD_EN_BARRA && c.elemento < cb.size()) cb[c.elemento].push_back(carga_de(c));
        else if (c.destino == MOD_EN_PARTE && c.elemento >= 1 && c.elemento <= m->numeros.size())
            cn[c.elemento].push_back(carga_de(c));
    }
    // CIERTO means that the element must be refused, and the message has then been written
    // already.
    auto demasiadas = [&](size_t n, const std::string &que) {
        if (n <= 0xFFFFu) return FALSO;
        error(w->errores, "ELEMENTO.PRV: more than 65535 loads on " + que);
        return CIERTO;
    };
    int64_t esf = 0;
    for (size_t i = 0; i < m->pilares.size(); i++) {
        const mod_pilar_t &p = m->pilares[i];
        const std::string que = cad_formato_texto("column %u floor %u span %u", (unsigned)p.pilar + 1u, (unsigned)p.planta,
                                        (unsigned)p.tramo + 1u);
        if (demasiadas(cp[i].size(), que)) return FALSO;
        frpilar_t r = registro_pilar(p);
        vars_locel_t *v = locel_crea();
        // The foot goes in before the head, the order in which the record holds its origin and far
        // end.
        anyade_parte_nudo(v, p.parteOrg, p.nudoOrg);
        anyade_parte_nudo(v, p.parteExt, p.nudoExt);
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_PILAR);
        d.registro = &r;
        d.num_puntos_esf = p.numPuntosEsf;
        // A column without force points leaves esf where it is, just as mod_posiciones_esfuerzos
        // does when it gives -1. One with 3 points moves it on by 18.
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
        // Left out here, but the force values of those kept in the slab file are reserved further
        // down.
        if (b.enLosa != MOD_BARRA_EN_MODELO) continue;   // the slab model's (BARRLOSA.DAT)
        const std::string que =
            b.vigueta    ? cad_formato_texto("joist %u of panel %u level %u", (unsigned)b.trozo + 1u, (unsigned)b.viga + 1u,
                                             (unsigned)b.nivel)
            : b.ficticia ? cad_formato_texto("connection bar %u of wall storey %u level %u", (unsigned)b.trozo + 1u,
                                             (unsigned)b.viga + 1u, (unsigned)b.nivel)
                         : cad_formato_texto("beam %u piece %u level %u", (unsigned)b.viga + 1u, (unsigned)b.trozo + 1u,
                                             (unsigned)b.nivel);
        if (demasiadas(cb[i].size(), que)) return FALSO;
        bahorzinc_t r = registro_barra(b);
        vars_locel_t *v = locel_crea();
        // Two nodes and the floor part, three freedoms each, make the nine that mod_graba counts
        // for a bar.
        fr_vars_anyade_nudo(v, (int32_t)b.nudoOrg);
        fr_vars_anyade_nudo(v, (int32_t)b.nudoExt);
        fr_vars_anyade_nudo(v, (int32_t)b.parte);
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_BAHORZINC);
        d.registro = &r;
        // a beam's piece has its force points (ends and middle) for the
        // beams' envelopes, a joist its own (ends, quarters and middle) for
        // the joists'; connection bars have none
        if (!r.ficticia) {
            if (esf > INT32_MAX) {
                error(w->errores, "ELEMENTO.PRV: force position beyond 2^31 - 1 at " + que);
                locel_libera(v);
                return FALSO;
            }
            d.num_puntos_esf = puntos_barra(b);
            d.pos_primer_esf = (int32_t)esf;
            esf += (int64_t)fr_num_esfuerzos_tipo(FR_CODIGO_TIPO(FR_BAHORZINC)) * puntos_barra(b);
        }
        d.num_cargas = (uint16_t)cb[i].size();
        d.datosCargas = cb[i].empty() ? nullptr : cb[i].data();
        if (!w->graba(v, &d, que)) return FALSO;
    }
    // The same start is computed on its own from the model, where no file is at hand. If the two
    // counts ever drift apart, the writing stops here instead of leaving positions that point at
    // another element's forces.
    if (esf != mod_primer_esfuerzo_muros(m)) {
        error(w->errores, "ELEMENTO.PRV: the walls' force positions do not follow the beams'");
        return FALSO;
    }
    if (!graba_muros(m, w, &esf)) return FALSO;
    // the force values of the slab model's beam pieces, kept after the walls'
    esf = mod_primer_esfuerzo_barras_losa(m);
    // A slab piece keeps one set of forces for each storey that uses it: with 3 points and 4 uses
    // it takes the values of 12 points. mod_graba_barras_losa hands out these places in the same
    // order, piece by piece.
    for (const mod_barra_t &b : m->barras)
        if (b.enLosa == MOD_BARRA_EN_BARRLOSA)
            esf += (int64_t)fr_num_esfuerzos_tipo(FR_CODIGO_TIPO(FR_BAHORZINC)) * MOD_PUNTOS_BARRA * b.usosLosa;
    // Only parts that carry a load need an element, and it has no force points, so esf does not
    // move in this loop.
    for (uint32_t n = 1; n <= m->numeros.size(); n++) {
        if (cn[n].empty()) continue;
        const mod_numero_t &num = m->numeros[n - 1];
        const std::string que = cad_formato_texto("floor part %u (level %u)", (unsigned)n, (unsigned)num.nivel);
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
    // The tests above look at where a block starts; this one makes sure that the total, and with
    // it the end of the last block, also fits.
    if (esf > INT32_MAX) {
        error(w->errores, "ELEMENTO.PRV: force count beyond 2^31 - 1");
        return FALSO;
    }
    *numEsf = (int32_t)esf;
    return CIERTO;
}

// The triangles of every panel into ELEMENTO.SST, their index in pos (in
// panel order), one substructure record each in sst.
BOOL graba_paneles(const modelo_t *m, escritor_t *w, std::vector<front_t> *sst, std::vector<uint32_t> *numElems)
{
    // Writes the panels one after another and collects for each a substructure record and its
    // triangle count. The three lists have to stay in panel order, because the uses refer to a
    // substructure by its number alone.
    for (size_t j = 0; j < m->paneles.size(); j++) {
        const mod_panel_t &e = m->paneles[j];
        // Each grid cell is cut into two triangles: 4 by 3 cells give 24.
        const uint32_t numTri = 2u * e.nx * e.ny;
        const std::string que = cad_formato_texto("shear wall %u floor %u leg %u", (unsigned)e.pantalla + 1u,
                                        (unsigned)e.planta + 1u, (unsigned)e.lado + 1u);
        fr_carga_t peso{};
        peso.coefPerm = 1.0;
        peso.codigo = MOD_CARGA_TRIANG_PESO;
        std::vector<fr_carga_t> cargas;
        // A panel takes only its self weight from the model's loads, once for each matching entry.
        // The triangles share this list, as the weight has no values that depend on the triangle.
        for (const mod_carga_t &c : m->cargas)
            if (c.destino == MOD_EN_PANEL && c.elemento == j && c.codigo == MOD_CARGA_TRIANG_PESO) {
                peso.hip = c.hip;
                peso.coefPerm = c.permanencia / 100.0;
                cargas.push_back(peso);
            }
        // Marks where this panel's entries begin, for the renumbering after the loop.
        const size_t antes = w->pos.size();
        for (uint32_t t = 0; t < numTri; t++) {
            unsigned ix[6], iy[6];
            mod_panel_triangulo(&e, t, ix, iy);
            triang6_t r{};
            vars_locel_t *v = locel_crea();
            for (int k = 0; k < 6; k++) {
                mod_panel_punto(&e, ix[k], iy[k], &r.nudo[k].x, &r.nudo[k].y, &r.nudo[k].z);
                r.nudo[k].dx = e.dx;
                r.nudo[k].dy = e.dy;
                r.coplanar[k] = 'S';
                uint32_t nudo, parte;
                mod_panel_numeros(&e, ix[k], iy[k], &nudo, &parte);
                anyade_parte_nudo(v, parte, nudo);
            }
            r.t1 = r.t2 = r.t3 = e.espesor;
            r.E = e.E;
            r.nu = e.nu;
            r.factor_E_TP = r.factor_E_PL = 1.0;
            r.peso_especifico = e.PE;
            // Triangles run in pairs, cell by cell along a row and then upwards. With nx = 4,
            // triangle 9 belongs to cell 4, which is column 0 of row 1.
            const uint32_t cx = (t / 2u) % e.nx, cy = (t / 2u) / e.nx;
            if (t % 2u == 0 && cy == 0) {
                // Stored plus one, because 0 means that the triangle belongs to no cut. The even
                // triangles of the lowest row make the bottom cut and the odd ones of the highest
                // row the top cut, so a panel one cell high still has both.
                r.esfuerzo_totalizado = e.registroInf + 1u;   // the floor's bottom cut
                r.cota = e.z1;
            } else if (t % 2u == 1 && cy + 1u == e.ny) {
                r.esfuerzo_totalizado = e.registroSup + 1u;   // its top cut
                r.cota = e.z2;
            }
            (void)cx;
            // The reference point matters only for a triangle that adds to a cut; the others keep
            // zero.
            if (r.esfuerzo_totalizado != 0) r.x_ref = e.xRef, r.y_ref = e.yRef;
            datos_elem_t d{};
            fr_inicia_datos_elem(&d);
            d.tipo = FR_CODIGO_TIPO(FR_TRIANG6);
            d.registro = &r;
            d.num_puntos_esf = 3;
            // Counted from the start of the substructure's own forces, so each panel begins again
            // at 0 and the general count is not touched.
            d.pos_primer_esf = (int32_t)(3u * MOD_VALORES_PUNTO_TRIANG * t);
            d.num_cargas = (uint16_t)cargas.size();
            d.datosCargas = cargas.empty() ? nullptr : cargas.data();
            if (!w->graba(v, &d, que + cad_formato_texto(" triangle %u", (unsigned)t + 1u))) return FALSO;
        }
        // numbered within the substructure
        for (size_t k = antes; k < w->pos.size(); k++) w->pos[k].ielem_front = (uint32_t)(k - antes);
        // The substructure's size, taken from the same mesh that was just written. It has no fixed
        // or linked freedoms of its own, and it is used once.
        front_t f{};
        fr_inic_param_sst(&f, VERSION_PARAMETR, 1);
        f.NumVar = 3u * mod_panel_num_numeros(&e);
        f.NumElem = numTri;
        f.NumHip = m->F;
        f.NumGdlFijos = 0;
        // Six nodes of six freedoms, as anyade_parte_nudo adds them.
        f.MaxNevab = 36;
        // The external freedoms are those that the use record ties to the building; the panel's
        // remaining ones stay inside the substructure.
        f.NumVarExternas = (uint16_t)(3u * mod_panel_num_externos(&e));
        f.numUsos = 1;
        // The position after the last triangle's block, so it must follow the step used for
        // pos_primer_esf above.
        f.NumEsfuerzos = numTri * 3u * MOD_VALORES_PUNTO_TRIANG;
        f.MaxEsfuerzos = 3u * MOD_VALORES_PUNTO_TRIANG;
        f.NumVarLigadas = 0;
        sst->push_back(f);
        numElems->push_back(numTri);
    }
    return CIERTO;
}

// One use record a panel, after the general elements: its location vector
// maps the substructure's external numbers onto the building's.
BOOL graba_usos(const modelo_t *m, escritor_t *w, uint16_t *maxNevab)
{
    for (size_t j = 0; j < m->paneles.size(); j++) {
        const mod_panel_t &e = m->paneles[j];
        vars_locel_t *v = locel_crea();
        // The n-th entry stands for the panel's external number n, so the loop has to run in that
        // order. A wrong order would join the panel to the wrong nodes without any message.
        for (uint32_t n = 1; n <= mod_panel_num_externos(&e); n++) fr_vars_anyade_nudo(v, (int32_t)mod_panel_externo(&e, n));
        // A use can have more freedoms than any plain element: 20 external numbers make 60, above
        // a triangle's 36. The parameter file must carry the larger figure.
        if (v->nevab > *maxNevab) *maxNevab = v->nevab;
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_USO_SST;
        // Substructures are numbered from 1 here, in panel order.
        d.usoSST.sst = (uint16_t)(j + 1);
        d.usoSST.NumVarTotal = 3u * mod_panel_num_numeros(&e);
        d.usoSST.uso = 0;
        d.usoSST.tipo = SST_PANTALLA;
        // The panel takes part in full in each hypothesis. The second limit keeps the loop within
        // the array; mod_graba has already refused a model with panels and more hypotheses than
        // that.
        for (uint16_t h = 0; h < m->F && h < FR_MAX_HIP; h++) d.usoSST.coef[h] = 1.0;
        d.usoSST.desplazado = FALSO;
        elemento_pos_t p{};
        // Written directly and not through graba, so that uses get no entry in the index.
        // mod_graba relies on this when it takes the index size as the count of general elements.
        if (!elemento_graba_registro(w->f, v, &d, w->F, w->masas, &p)) {
            locel_libera(v);
            error(w->errores, cad_formato_texto("ELEMENTO.PRV: use record of substructure %zu refused", j + 1));
            return FALSO;
        }
        locel_libera(v);
    }
    return CIERTO;
}

// Fills the box around the nodes: the lowest x, y and z in 0 to 2, the highest in 3 to 5.
void limites_de(const modelo_t *m, double lim[6])
{
    BOOL alguno = FALSO;
    for (const mod_numero_t &n : m->numeros) {
        // Floor parts are reference points and do not widen the box.
        if (n.clase != MOD_NUDO) continue;
        const double c[3] = {n.x, n.y, n.z};
        for (int k = 0; k < 3; k++) {
            lim[k] = alguno ? std::min(lim[k], c[k]) : c[k];
            lim[3 + k] = alguno ? std::max(lim[3 + k], c[k]) : c[k];
        }
        alguno = CIERTO;
    }
    // Without a node nothing has been set, so the box is made zero instead of being left
    // undefined.
    if (!alguno)
        for (int k = 0; k < 6; k++) lim[k] = 0.0;
}

// Gives datsismo_graba the untyped signature that fr_graba_param calls back.
void graba_sismo(const void *sismo, FILE *f) { datsismo_graba((const datsismo_t *)sismo, f); }

}   // namespace

// Adds up the columns and the bars of the general model under the same conditions as
// graba_elementos: no values for connection bars or for bars of the slab model.
int64_t mod_primer_esfuerzo_muros(const modelo_t *m)
{
    int64_t esf = 0;
    for (const mod_pilar_t &p : m->pilares) esf += (int64_t)VALORES_PUNTO_PILAR * p.numPuntosEsf;
    for (const mod_barra_t &b : m->barras)
        if (!b.ficticia && b.enLosa == MOD_BARRA_EN_MODELO)
            esf += (int64_t)fr_num_esfuerzos_tipo(FR_CODIGO_TIPO(FR_BAHORZINC)) * puntos_barra(b);
    return esf;
}

// The walls come in between, with three force points a triangle.
int64_t mod_primer_esfuerzo_barras_losa(const modelo_t *m)
{
    int64_t esf = mod_primer_esfuerzo_muros(m);
    for (const mod_muro_t &e : m->muros) esf += (int64_t)mod_muro_num_triangulos(&e) * 3 * MOD_VALORES_PUNTO_TRIANG;
    return esf;
}

// Writes the slab model's pieces into a file that the caller has opened and keeps. A refusal stops
// at that piece and leaves the earlier records in the file. Loads and bar data go through the same
// conversions as in the general file, but the end nodes are the slab's numbers, not the
// building's.
BOOL mod_graba_barras_losa(const modelo_t *m, FILE *f, std::string *errores)
{
    std::vector<std::vector<fr_carga_t>> cb(m->barras.size());
    for (const mod_carga_t &c : m->cargas)
        if (c.destino == MOD_EN_BARRA && c.elemento < cb.size() && m->barras[c.elemento].enLosa == MOD_BARRA_EN_BARRLOSA)
            cb[c.elemento].push_back(carga_de(c));
    // The first place that graba_elementos reserves after the walls; from here both step by the
    // same amount for each piece.
    int64_t esf = mod_primer_esfuerzo_barras_losa(m);
    const int32_t valores = fr_num_esfuerzos_tipo(FR_CODIGO_TIPO(FR_BAHORZINC)) * MOD_PUNTOS_BARRA;
    for (size_t i = 0; i < m->barras.size(); i++) {
        const mod_barra_t &b = m->barras[i];
        if (b.enLosa != MOD_BARRA_EN_BARRLOSA) continue;
        const std::string que = cad_formato_texto("BARRLOSA.DAT: beam %u piece %u level %u", (unsigned)b.viga + 1u,
                                                  (unsigned)b.trozo + 1u, (unsigned)b.nivel);
        if (cb[i].size() > 0xFFFFu) {
            error(errores, que + ": more than 65535 loads");
            return FALSO;
        }
        // Here the end of the piece's whole block is tested, since it covers several storeys. The
        // file position must leave room for one more record, and a negative one means that it
        // could not be read.
        if (esf + (int64_t)valores * b.usosLosa > INT32_MAX || lc_ftell(f) < 0 || lc_ftell(f) > INT32_MAX - FR_TAM_REGISTRO_MAX) {
            error(errores, que + ": position beyond 2^31 - 1");
            return FALSO;
        }
        // the heights relative to the storey: the slab program moves the
        // record to each storey of the group
        const double z = b.nivel < m->partesNivel.size() ? m->numeros[m->partesNivel[b.nivel] - 1].z : 0.0;
        // Only this copy is lowered: a piece at height 6.2 on a level whose part lies at 6.0 is
        // written at 0.2. A level without a part keeps its heights.
        bahorzinc_t r = registro_barra(b);
        r.zorg -= z;
        r.zext -= z;
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, b.losaOrg);
        fr_vars_anyade_nudo(v, b.losaExt);
        fr_vars_anyade_nudo(v, (int32_t)b.parte);
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_BAHORZINC);
        d.registro = &r;
        // its force points, one set a storey: kept in the general forces,
        // as many uses as the group has storeys
        d.num_puntos_esf = MOD_PUNTOS_BARRA;
        d.pos_primer_esf = (int32_t)esf;
        d.flag_esf[0] = 1;
        d.flag_esf[1] = b.usosLosa;
        esf += (int64_t)valores * b.usosLosa;
        d.num_cargas = (uint16_t)cb[i].size();
        d.datosCargas = cb[i].empty() ? nullptr : cb[i].data();
        // Passed NULL for the index entry: no position is kept for these records.
        const BOOL bien = elemento_graba_registro(f, v, &d, m->F, (BOOL)(m->numVarDinam > 0 ? CIERTO : FALSO), NULL);
        locel_libera(v);
        if (!bien) {
            error(errores, que + ": record refused (too long or invalid)");
            return FALSO;
        }
    }
    return CIERTO;
}

void *mod_lee_sismo(const uint16_t *version, FILE *f) { return datsismo_lee(version, f); }

// datsismo_libera needs a typed pointer, so it works on a local copy. The caller's pointer is
// cleared separately, or it would still point at the released record.
void mod_destruye_sismo(void **sismo)
{
    datsismo_t *s = (datsismo_t *)*sismo;
    datsismo_libera(&s);
    *sismo = NULL;
}

// Checks the limits, writes the records to temporary files, and replaces the previous set only
// when both element files are complete. Until then a refusal costs nothing but the temporaries.
// The parameter file goes last, because it needs the counts and sizes gathered on the way. The
// model is only read.
BOOL mod_graba(const modelo_t *m, const mod_rutas_t *rutas, std::string *errores)
{
    ASERTO_PUNTERO(m);
    if (m == NULL) return FALSO;
    // limits that do not depend on what is written
    BOOL bien = CIERTO;
    // The limit tests do not stop at the first failure, so one call reports all that are exceeded.
    // Most come from 16-bit fields or fixed arrays in the files.
    if (m->F == 0 || m->F > MOD_MAX_HIP_FRONT) {
        error(errores, cad_formato_texto("PARAMETR.PRV: %u front hypotheses (1 to %d)", (unsigned)m->F, MOD_MAX_HIP_FRONT));
        bien = FALSO;
    }
    if (m->gdlFijos.size() > MOD_MAX_GDL_FIJOS) {
        error(errores, cad_formato_texto("NODFIJOS.PRV: %zu fixed DOFs (at most %u)", m->gdlFijos.size(), MOD_MAX_GDL_FIJOS));
        bien = FALSO;
    }
    if (m->numVarDinam > 0xFFFFu) {
        error(errores, cad_formato_texto("PARAMETR.PRV: %u dynamic DOFs (at most 65535)", (unsigned)m->numVarDinam));
        bien = FALSO;
    }
    if (!m->paneles.empty() && m->F > FR_MAX_HIP) {
        error(errores, cad_formato_texto("ELEMENTO.PRV: %u front hypotheses in a use record (at most %d)", (unsigned)m->F,
                               FR_MAX_HIP));
        bien = FALSO;
    }
    if (m->paneles.size() > 0x7FFFu) {
        error(errores, cad_formato_texto("PARAMETR.PRV: %zu substructures (at most 32767)", m->paneles.size()));
        bien = FALSO;
    }
    // Multiplied in 64 bits, as the product could wrap before it is compared.
    if ((uint64_t)m->numeros.size() * 3u > (uint64_t)INT32_MAX) {
        error(errores, "PARAMETR.PRV: the DOF count does not fit 31 bits");
        bien = FALSO;
    }
    if (!bien) return FALSO;

    const std::string tElem = temporal_de(MOD_FICH_ELEMENTO_PRV);
    const std::string tFijos = temporal_de(MOD_FICH_NODFIJOS_PRV);
    const std::string tCoacc = temporal_de(MOD_FICH_COACC_PRV);
    // The substructure files share their stem with the general ones, so they need another
    // temporary extension or one would overwrite the other.
    const std::string tElemS = temporal_de(ELEM_FICH_SST, "TS$");
    const std::string tFijosS = temporal_de(MOD_FICH_NODFIJOS_SST, "TS$");
    const std::string tCoaccS = temporal_de(MOD_FICH_COACC_SST, "TS$");
    vdir_crea_directorios_de_fichero(MOD_FICH_ELEMENTO_PRV);

    // the panels' substructures first: their records lead the index
    escritor_t ws{nullptr, m->F, (BOOL)(m->numVarDinam > 0 ? CIERTO : FALSO), {}, errores};
    std::vector<front_t> sst;
    std::vector<uint32_t> numElemsSST;
    ws.f = lc_fopen(tElemS.c_str(), "wb", MODULO_FUENTE, __LINE__);
    bien = graba_paneles(m, &ws, &sst, &numElemsSST);
    lc_fclose(ws.f);
    // The file is closed before it is deleted, and the previous set has not been touched yet.
    if (!bien) {
        vdir_borra_fichero(tElemS.c_str());
        return FALSO;
    }

    escritor_t w{nullptr, m->F, (BOOL)(m->numVarDinam > 0 ? CIERTO : FALSO), {}, errores};
    w.f = lc_fopen(tElem.c_str(), "wb", MODULO_FUENTE, __LINE__);
    int32_t numEsf = 0;
    // The most freedoms of any element present: 36 for a wall triangle, 12 for a column, 9 for a
    // bar, 3 for a floor part. graba_usos raises it if a panel's use has more.
    uint16_t maxNevab = !m->muros.empty() ? 36 : !m->pilares.empty() ? 12 : !m->barras.empty() ? 9 : 3;
    // The uses must follow the general elements in the file, and they are not written at all if
    // those were refused.
    bien = graba_elementos(m, &w, &numEsf) && graba_usos(m, &w, &maxNevab);
    lc_fclose(w.f);
    if (!bien) {
        vdir_borra_fichero(tElem.c_str());
        vdir_borra_fichero(tElemS.c_str());
        return FALSO;
    }

    FILE *f = lc_fopen(tFijos.c_str(), "wb", MODULO_FUENTE, __LINE__);
    // Bare 32-bit numbers with no count in front; the count is stored as NumGdlFijos in the
    // parameters.
    for (uint32_t g : m->gdlFijos) bin_graba_long((int32_t)g, f);
    lc_fclose(f);
    f = lc_fopen(tCoacc.c_str(), "wb", MODULO_FUENTE, __LINE__);
    // One zero for each fixed freedom and hypothesis: 12 freedoms and 5 hypotheses make 60 values.
    for (size_t i = 0; i < m->gdlFijos.size() * m->F; i++) bin_graba_double(0.0, f);
    lc_fclose(f);
    // the panels fix nothing of their own: both files are made anew, empty
    lc_fclose(lc_fopen(tFijosS.c_str(), "wb", MODULO_FUENTE, __LINE__));
    lc_fclose(lc_fopen(tCoaccS.c_str(), "wb", MODULO_FUENTE, __LINE__));

    // every part is complete: the new set replaces the old one
    const std::pair<const std::string *, const char *> finales[] = {
        {&tElem, MOD_FICH_ELEMENTO_PRV}, {&tFijos, MOD_FICH_NODFIJOS_PRV}, {&tCoacc, MOD_FICH_COACC_PRV},
        {&tElemS, ELEM_FICH_SST},        {&tFijosS, MOD_FICH_NODFIJOS_SST}, {&tCoaccS, MOD_FICH_COACC_SST}};
    // The old file goes first, so that its name is free for the rename.
    for (const auto &fin : finales) {
        vdir_borra_fichero(fin.second);
        vdir_renombra(fin.first->c_str(), fin.second);
    }
    // the substructure records, through their writer, which writes in place
    fr_abre_param_sst(FALSO);
    // The record index starts at 0, while the use records name the same substructure as j + 1.
    for (size_t j = 0; j < sst.size(); j++) fr_graba_param_sst((uint16_t)j, &sst[j]);
    fr_cierra_param_sst();

    // Counts the entries of w only, which hold the general elements without the uses.
    const uint32_t numGeneral = (uint32_t)w.pos.size();
    const uint32_t numUsos = (uint32_t)m->paneles.size();
    elemento_graba_nelem((uint16_t)numElemsSST.size(), numElemsSST.empty() ? nullptr : numElemsSST.data(), numGeneral,
                         numUsos);
    std::vector<elemento_pos_t> pos = ws.pos;
    // The substructures' elements come first in the index, followed by the general ones; the
    // counts stored by elemento_graba_nelem give the same order.
    pos.insert(pos.end(), w.pos.begin(), w.pos.end());
    elemento_graba_pos((uint32_t)pos.size(), pos.data());
    std::vector<elemento_uso_t> usos;
    for (uint32_t j = 0; j < numUsos; j++) usos.push_back(elemento_uso_t{(uint16_t)(j + 1), 0, FALSO, 0, 0, 0, numGeneral});
    elemento_graba_usos(numUsos, usos.empty() ? nullptr : usos.data());
    double lim[6];
    limites_de(m, lim);
    elemento_graba_limites(lim);
    // The solver's element total includes the uses, although they have no index entry.
    const uint32_t numElem = numGeneral + numUsos;

    front_t p{};
    p.primer_campo = 0;
    p.NumVar = (uint32_t)(3u * m->numeros.size());
    p.NumElem = numElem;
    p.NumHip = m->F;
    p.NumGdlFijos = (uint16_t)m->gdlFijos.size();
    p.MaxNevab = maxNevab;
    p.NumSubEstructuras = (uint16_t)m->paneles.size();
    p.campo_byte_1 = 8;
    // the block length of the slab bars' results, one block a hypothesis
    // (0 without mesh slabs)
    p.campo_long = 3u * m->nudosBarraLosa;
    p.NumVarDinam = (uint16_t)m->numVarDinam;
    p.NumEsfuerzos = (uint32_t)numEsf;
    // MaxEsfuerzos is the largest block that a single element holds. Columns are taken first, 5
    // points giving 30 values, and then bars and wall triangles can raise it.
    uint16_t maxPuntos = 0;
    for (const mod_pilar_t &pi : m->pilares) maxPuntos = std::max(maxPuntos, pi.numPuntosEsf);
    p.MaxEsfuerzos = (uint16_t)(VALORES_PUNTO_PILAR * maxPuntos);
    // Pieces of the slab model are not elements of this front and do not count.
    for (const mod_barra_t &b : m->barras)
        if (b.enLosa == MOD_BARRA_EN_MODELO)
            p.MaxEsfuerzos = std::max<uint16_t>(
                p.MaxEsfuerzos, (uint16_t)(fr_num_esfuerzos_tipo(FR_CODIGO_TIPO(FR_BAHORZINC)) * puntos_barra(b)));
    if (!m->muros.empty()) p.MaxEsfuerzos = std::max<uint16_t>(p.MaxEsfuerzos, 3 * MOD_VALORES_PUNTO_TRIANG);
    // The paths belong to the caller and p is released at the end, so p gets copies of its own. A
    // null path stays null.
    auto copia = [](const char *s) { return s != nullptr ? cad_duplica(s) : nullptr; };
    if (rutas != nullptr) {
        p.pathEsfuerzos = copia(rutas->esfuerzos);
        p.pathEsfGlobales = copia(rutas->esfGlobales);
        p.NumEsfGlobales = 6u * m->numCortes;
        p.pathMuros = copia(rutas->muros);
        p.pathDesplazamientos = copia(rutas->desplazamientos);
        p.pathDesplazamientosSST = copia(rutas->despSST);
    }
    // the job's seismic record, and the model's kind
    p.sismo = m->sismo;
    // Without a seismic record the kind is stored as 0, whatever the model says.
    p.TipoFront = m->sismo != NULL ? m->tipoFront : 0;
    fr_graba_param(&p, CIERTO, graba_sismo);
    // The seismic record is only borrowed from the model. It has to be taken out of p before the
    // release, or the model could be left with a pointer to freed memory.
    p.sismo = NULL;   // the model's
    p.TipoFront = 0;
    fr_libera_front(&p, NULL);
    return CIERTO;
}
