// grabamur.cpp - the job's wall model written from the building's model
// (grabamur.h).
#include "grabamur.h"

#include <cmath>

#include "asigcce.h"
#include "empmu.h"
#include "empujter.h"
#include "grabamod.h"
#include "murobra.h"
#include "murofrnt.h"
#include "opmurfab.h"
#include "panelsst.h"
#include "velkbin.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkstr.h"

// Writes the job's wall file from the model's wall storeys, a binary stream whose order is fixed
// by the sequence of calls. Everything that can be refused is checked before the file is opened,
// so a refusal leaves an existing file alone. After the header, load cases and reinforcement
// options comes one container a wall, holding its outline and then its storeys with their contour
// and triangles. A single running force position links each triangle to its results in the
// solver's files, so storeys and triangles must be walked in model order.
#define MODULO_FUENTE "grabamur"

namespace {

double abscisa(const mod_muro_t &e, unsigned ix) { return ix < e.s.size() ? e.s[ix] : 0.0; }

// Indices count half mesh steps, so corners and mid-side nodes share one grid. The six DOF numbers
// mix two sources: ux, uy and rz come from the floor part's three, w, rx and ry from the node's
// own.
void vertice(const mod_muro_t &e, unsigned ix, unsigned iy, FILE *f)
{
    double x, y, z;
    mod_muro_punto(&e, ix, iy, &x, &y, &z);
    uint32_t nudo, terna;
    mod_muro_numeros(&e, ix, iy, &nudo, &terna);
    bin_graba_double(x, f);
    bin_graba_double(y, f);
    bin_graba_double(z, f);
    const uint32_t gdl[6] = {mod_gdl(terna, 1), mod_gdl(terna, 2), mod_gdl(nudo, 1),
                             mod_gdl(nudo, 2),  mod_gdl(nudo, 3),  mod_gdl(terna, 3)};
    for (uint32_t g : gdl) bin_graba_ulong(g, f);
    bin_graba_double(e.dx, f);
    bin_graba_double(e.dy, f);
    bin_graba_double(0.0, f);
    bin_graba_bool(FALSO, f);
    bin_graba_double(0.0, f);
}

}   // namespace

BOOL mod_graba_mur(const modelo_t *m, const obra_t *obra, const char *nombre, std::string *errores)
{
    // Appends one line to the caller's text, if given, and yields FALSO so that a check can return
    // it directly.
    auto falla = [&](const std::string &t) {
        if (errores != NULL) *errores += t + "\n";
        return FALSO;
    };
    if (m == NULL || obra == NULL || nombre == NULL) return falla("MUR: no model");
    if (m->muros.empty()) return falla("MUR: the model has no wall");
    for (const mod_muro_t &e : m->muros)
        if (e.nx == 0 || e.nudos.empty()) return falla("MUR: a wall's storey without its mesh");
    if (obra->asigCCE == NULL) return falla("MUR: the job has no load cases");
    const int64_t base = mod_primer_esfuerzo_muros(m);
    int64_t triangulos = 0;
    for (const mod_muro_t &e : m->muros) triangulos += mod_muro_num_triangulos(&e);
    // Bounds the position just past the last triangle, which makes the 32-bit cast in the triangle
    // loop lossless.
    if (base + 3 * MOD_VALORES_PUNTO_TRIANG * triangulos > INT32_MAX) return falla("MUR: force position beyond 2^31 - 1");

    FILE *f = lc_fopen(nombre, "wb", MODULO_FUENTE, __LINE__);
    bin_olvida_fichero(f);
    bin_graba_modo_debug(f);
    bin_graba_ushort(MUROFRNT_VERSION, f);
    bin_graba_cadena(MUROFRNT_FIRMA, f);
    bin_graba_cadena(obra->nombre != NULL ? obra->nombre : "", f);

    bin_graba_bool(CIERTO, f);
    asigcce_graba(obra->asigCCE, f);
    empter_graba_lista(obra->empujes_terreno, f);
    const int32_t norma = obra->normaHorm > 0 ? obra->normaHorm : Internacional.norma;
    bin_graba_ushort((uint16_t)norma, f);
    // Defaults are loaded only when the job has no options of its own, and only that loaded copy
    // is freed here.
    opcMurFab_t *defecto = obra->datosRes.opcMurFab == NULL ? opmurfab_lee_defecto(norma) : NULL;
    opmurfab_graba(obra->datosRes.opcMurFab != NULL ? obra->datosRes.opcMurFab : defecto, f);
    if (defecto != NULL) opmurfab_libera(defecto);

    // the containers: the storeys of one wall follow each other
    uint32_t contenedores = 0;
    // Must count the same runs as the loop below: walls 1, 1, 2 give two containers.
    for (size_t j = 0; j < m->muros.size(); j++)
        if (j == 0 || m->muros[j].muro != m->muros[j - 1].muro) contenedores++;
    bin_graba_ulong(contenedores, f);
    int64_t esf = base;
    for (size_t j = 0; j < m->muros.size();) {
        size_t fin = j;
        while (fin < m->muros.size() && m->muros[fin].muro == m->muros[j].muro) fin++;
        const mod_muro_t &a = m->muros[j], &b = m->muros[fin - 1];
        const muro_t *mu = mur_muro(obra->muros, a.muro);
        // The outline is a rectangle: plan ends of the first storey, heights from its foot to the
        // last storey's head. Ends (0,0) and (3,4) give L = 5.
        const double L = std::hypot(a.x2 - a.x1, a.y2 - a.y1), z1 = a.z.front(), z2 = b.z.back();
        bin_graba_ushort(mu != NULL ? mu->id : a.muro, f);
        bin_graba_cadena(mu != NULL && mu->referencia != NULL ? mu->referencia : "", f);
        bin_graba_ulong(1, f);   // the outline: in space, then in the plane
        bin_graba_ulong(4, f);
        const double P3[4][3] = {{a.x1, a.y1, z1}, {a.x2, a.y2, z1}, {a.x2, a.y2, z2}, {a.x1, a.y1, z2}};
        for (const auto &p : P3)
            for (double v : p) bin_graba_double(v, f);
        bin_graba_ulong(4, f);
        const double P2[4][2] = {{0.0, z1}, {L, z1}, {L, z2}, {0.0, z2}};
        for (const auto &p : P2) bin_graba_punto2d(p[0], p[1], f);

        bin_graba_ulong((uint32_t)(fin - j), f);
        for (size_t k = j; k < fin; k++) {
            const mod_muro_t &e = m->muros[k];
            const unsigned X = 2u * e.nx, Y = 2u * e.ny;
            bin_graba_ushort(e.planta, f);
            bin_graba_ushort((uint16_t)e.tipo, f);
            bin_graba_double(e.espesorIzq, f);
            bin_graba_double(e.espesorDer, f);
            bin_graba_ushort(e.indHormigon, f);
            bin_graba_double(0.0, f);
            // A wall without thrusts, or not found in the job, still needs a list in the stream,
            // so an empty one is made and then freed.
            empujes_muro *ninguno = mu == NULL || mu->empujes == NULL ? empmu_crea() : NULL;
            empmu_graba(ninguno != NULL ? ninguno : mu->empujes, f);
            if (ninguno != NULL) empmu_libera(ninguno);
            bin_graba_ulong(1, f);   // the storey's contour
            // With nx = 2 and ny = 1 the corners are (0,0), (4,0), (4,2), (0,2).
            const unsigned esquinas[4][2] = {{0, 0}, {X, 0}, {X, Y}, {0, Y}};
            bin_graba_ulong(4, f);
            for (const auto &c : esquinas) vertice(e, c[0], c[1], f);
            bin_graba_ulong(4, f);
            for (const auto &c : esquinas) bin_graba_punto2d(abscisa(e, c[0]), e.z[c[1]], f);
            const uint32_t nt = mod_muro_num_triangulos(&e);
            bin_graba_ulong(nt, f);
            for (uint32_t t = 0; t < nt; t++) {
                unsigned ix[6], iy[6];
                mod_malla_triangulo(e.nx, t, ix, iy);
                // Only the first three of the six nodes go out as full vertices; all six follow as
                // points in the wall's plane.
                for (int c = 0; c < 3; c++) vertice(e, ix[c], iy[c], f);
                for (int c = 0; c < 6; c++) bin_graba_punto2d(abscisa(e, ix[c]), e.z[iy[c]], f);
                bin_graba_ushort(0, f);
                bin_graba_long((int32_t)esf, f);
                // Never reset between storeys or walls: from a base of 600 the triangles start at
                // 600, 624, 648.
                esf += 3 * MOD_VALORES_PUNTO_TRIANG;
            }
        }
        j = fin;
    }
    bin_graba_ulong(mod_num_var(m), f);
    // Flushing first brings out errors still held in the buffer; the result is kept because the
    // stream cannot be queried once closed.
    const BOOL bien = fflush(f) == 0 && !ferror(f) ? CIERTO : FALSO;
    bin_olvida_fichero(f);
    lc_fclose(f);
    if (!bien) return falla(std::string("MUR: cannot write ") + nombre);
    return CIERTO;
}
