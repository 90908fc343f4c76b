// modelo_prueba - writes, for the tests of kirvo, a solved model of a job
// as the solver leaves it: FRONT/PARAMETR.PRV and .FRT naming the job's
// EHP (or another file with /AJENA), NELEM.V3D, POS.V3D and ELEMENTO.DAT
// with three beam bars of three force points on the job's first floor (two
// spans of 6 m along x, one of 5 m across), and the job's EHP with a
// uniform load of 2 t/m in the first front hypothesis; a job with a modal
// seismic action is saved with its modal participation first:
//
//     VELK_RAIZ=<drive> modelo_prueba JOB [/AJENA | /CARGA:w]   (w t/m instead of 2)
//     VELK_RAIZ=<drive> modelo_prueba JOB /LOSA   and a beam inside a mesh slab (below)
//
// /LOSA: the first floor's group gets 5 bar nodes a storey, and two beam
// pieces along x at y = 10, 6 m from bar node 2 to bar node 4 (2 t/m down
// in the first hypothesis) and 4 m on to model node 5 (unloaded), 0.3 x
// 0.5 without shear strain, in the temporary folder's BARRLOSA.DAT, the
// groups' counts in NUDBARRA.DAT, the bar nodes' displacements in
// FRONT/BARRLOSA.RES (S in PARAMETR.PRV) and node 5's in the job's DES (its
// path in PARAMETR.PRV): in the first hypothesis on the group's first
// storey node 2 turns with the slope +0.0002, node 4 sinks 1 mm with the
// slope -0.0001, node 5 2 mm with +0.0003; on the next storey bar node 2
// sinks 5 mm (a wrong storey would show).
//     VELK_RAIZ=<drive> modelo_prueba JOB /NORMA:n   the job saved naming concrete code n, nothing else written
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "datcalc.h"
#include "elemento.h"
#include "frbahinc.h"
#include "frlocel.h"
#include "fobra.h"
#include "frtipos.h"
#include "calcobra.h"
#include "obragrup.h"
#include "prueba_barrlosa_dat.h"
#include "obcmbtab.h"
#include "obra.h"
#include "obramat.h"
#include "obrapath.h"
#include "paso.h"
#include "velkbin.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkstr.h"

#define MODULO_FUENTE "modelo_prueba"

static const paso_programa_t s_programa = {"modelo_prueba", 0};

typedef struct {
    double x0, y0, x1, y1, L;
} barra_t;

static int trabajo(paso_t *paso)
{
    obra_t *obra = paso_lee_obra(paso);
    if (paso->argc > 2 && strncmp(paso->argv[2], "/NORMA:", 7) == 0) {
        // as the floor program changes it, the job's calculation kept
        const BOOL calculada = obra->calculada, resultados = obra->con_resultados;
        obra->calculada = obra->con_resultados = FALSO;
        obra_cambia_norma_hormigon_y_piezas(obra, atoi(paso->argv[2] + 7));
        obra->calculada = calculada, obra->con_resultados = resultados;
        obra_graba(obra);
        return PASO_FIN_BIEN;
    }
    const BOOL ajena = paso->argc > 2 && strcmp(paso->argv[2], "/AJENA") == 0;
    const BOOL losa = paso->argc > 2 && strcmp(paso->argv[2], "/LOSA") == 0;
    const double carga = paso->argc > 2 && strncmp(paso->argv[2], "/CARGA:", 7) == 0 ? atof(paso->argv[2] + 7) : 2.;
    // a job with a modal seismic action keeps the solver's modal
    // participation (every value 0 here), as a calculation leaves it
    datosCalc_t *dc = obra->datosCalc;
    if (dc != NULL && obcmb_numHipRealDinamicas(dc) > 0 && dc->numModos > 0 && !dc->coefParticipacion_calculados) {
        dc->coefParticipacion = coefpart_crea(dc);
        dc->coefParticipacion_calculados = CIERTO;
        obra_graba(obra);
    }
    const uint16_t F = obcmb_numHipFrontTotal(obra->datosCalc);
    const double z = obra_cota_planta(obra, 1);
    const barra_t barras[3] = {{0., 0., 6., 0., 6.}, {6., 0., 12., 0., 6.}, {20., 0., 20., 5., 5.}};
    FILE *f = lc_fopen(ELEM_FICH_DAT, "wb", MODULO_FUENTE, __LINE__);
    std::vector<elemento_pos_t> pos;
    for (int i = 0; i < 3; i++) {
        bahorzinc_t r{};
        r.tipo = 'R';
        r.xorg = barras[i].x0, r.yorg = barras[i].y0, r.xext = barras[i].x1, r.yext = barras[i].y1;
        r.zorg = r.zext = z;
        r.E = 2.5e6, r.nu = 0.2, r.factRigidez = 1., r.factTor = 1.;
        r.def_a_cort = 'S';
        r.aplicar_empotramientos_a_matriz_rigidez = 'S';
        r.EmpOrg = r.EmpExt = 1.;
        r.b = 0.30, r.h = 0.50;
        r.ancho_izq_viga_flotante = r.ancho_der_viga_flotante = 0.15;
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, 2 * i + 1);
        fr_vars_anyade_nudo(v, 2 * i + 2);
        fr_vars_anyade_nudo(v, 7);
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_BAHORZINC);
        d.registro = &r;
        d.num_puntos_esf = 3;
        d.pos_primer_esf = 15 * i;
        elemento_pos_t p{};
        if (!elemento_graba_registro(f, v, &d, F, FALSO, &p)) paso_fracasa(paso, "registro rechazado");
        p.ielem_front = (uint32_t)i;
        pos.push_back(p);
        locel_libera(v);
    }
    lc_fclose(f);
    elemento_graba_pos((uint32_t)pos.size(), pos.data());
    elemento_graba_nelem(0, NULL, 3, 0);
    // the beam inside a mesh slab
    uint32_t S = 0;
    if (losa) {
        const uint16_t g = obra_grupo_de_planta(obra, 1);
        uint16_t desde, hasta;
        mod_niveles_grupo(obra, g, &desde, &hasta);
        const uint16_t plantas = (uint16_t)(hasta - desde + 1);
        const uint32_t NB = 5;
        S = 3 * NB * plantas;
        FILE *b = lc_fopen("/usr/VELK/TEMPORAL/BARRLOSA.DAT", "wb", MODULO_FUENTE, __LINE__);
        bahorzinc_t r = prueba_barra_horz();
        r.xorg = 0., r.yorg = 10., r.xext = 6., r.yext = 10.;
        r.def_a_cort = 'N';
        r.ancho_izq_viga_flotante = r.ancho_der_viga_flotante = 0.15;
        if (!prueba_graba_barra_barrlosa(b, -2, -4, 7, plantas, F, FALSO, {{0, -carga}}, r))
            paso_fracasa(paso, "pieza rechazada");
        r.xorg = 6., r.xext = 10.;
        if (!prueba_graba_barra_barrlosa(b, -4, 5, 7, plantas, F, FALSO, {}, r)) paso_fracasa(paso, "pieza rechazada");
        lc_fclose(b);
        FILE *n = lc_fopen("/usr/VELK/TEMPORAL/NUDBARRA.DAT", "wb", MODULO_FUENTE, __LINE__);
        lc_fwrite("NBGR", 1, 4, n, MODULO_FUENTE, __LINE__);
        bin_graba_ushort(1, n);
        bin_graba_ushort((uint16_t)(obra->numGrupos + 1), n);
        for (uint16_t k = 0; k <= obra->numGrupos; k++) {
            uint16_t d, h;
            mod_niveles_grupo(obra, k, &d, &h);
            bin_graba_ulong(k == g ? NB : 0u, n);
            bin_graba_ushort(h >= d ? (uint16_t)(h - d + 1) : 0, n);
            bin_graba_ulong(0u, n);   // no model node of a piece
        }
        lc_fclose(n);
        // w, rx, ry of bar node b on storey p at h S + (NB p + b - 1) 3;
        // the slope dw/dx of a bar along x is -ry
        std::vector<double> v((size_t)F * S, 0.);
        auto pon = [&](uint32_t p, uint32_t nudo, double w, double pendiente) {
            v[(NB * p + nudo - 1) * 3] = w, v[(NB * p + nudo - 1) * 3 + 2] = -pendiente;
        };
        pon(0, 2, 0., 0.0002);
        pon(0, 4, -0.001, -0.0001);
        if (plantas > 1) pon(1, 2, -0.005, 0.);
        FILE *d = lc_fopen("/usr/VELK/FRONT/BARRLOSA.RES", "wb", MODULO_FUENTE, __LINE__);
        for (double x : v) bin_graba_double(x, d);
        lc_fclose(d);
        // the building's: model node 5 (DOFs 13..15: w, rx, ry) 2 mm down
        // with the slope +0.0003
        std::vector<double> u((size_t)F * 21, 0.);
        u[12] = -0.002, u[14] = -0.0003;
        char *des = opath_fichero_obra_tmp(obra->nombre, ".DES");
        d = lc_fopen(des, "wb", MODULO_FUENTE, __LINE__);
        for (double x : u) bin_graba_double(x, d);
        lc_fclose(d);
        cad_libera(des);
    }
    char *ehp = opath_fichero_obra_tmp(obra->nombre, ".EHP");
    for (BOOL prv : {CIERTO, FALSO}) {
        front_t p{};
        p.NumVar = 21;
        p.NumElem = 3;
        p.NumHip = F;
        p.MaxNevab = 9;
        p.campo_byte_1 = 8;
        p.NumEsfuerzos = 45;
        p.MaxEsfuerzos = 15;
        p.campo_long = S;
        p.pathDesplazamientos = opath_fichero_obra_tmp(obra->nombre, ".DES");
        p.pathEsfuerzos = cad_duplica(ajena ? "\\OBRAS\\OTRA.TMP\\OTRA.EHP" : ehp);
        fr_graba_param(&p, prv, NULL);
        fr_libera_front(&p, NULL);
    }
    // the forces: point p of bar i, hypothesis h, values V, M, T, 0, 0
    FILE *e = lc_fopen(ehp, "wb", MODULO_FUENTE, __LINE__);
    for (int i = 0; i < 3; i++)
        for (int p = 0; p < 3; p++)
            for (uint16_t h = 0; h < F; h++) {
                const double L = barras[i].L, x = L * p / 2., w = h == 0 ? carga : 0.;
                for (double v : {w * L / 2 - w * x, w * x * (L - x) / 2, 0., 0., 0.}) bin_graba_double(v, e);
            }
    lc_fclose(e);
    paso_mensaje(paso, "modelo escrito: %u hipotesis, nivel %.2f", (unsigned)F, z);
    cad_libera(ehp);
    return PASO_FIN_BIEN;
}

int main(int argc, char **argv) { return paso_main(argc, argv, &s_programa, trabajo); }
