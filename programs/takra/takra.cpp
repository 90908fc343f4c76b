// takra - the pre-processor: a job and its floor groups turned into the
// building's finite-element model in the solver's files, and the job's
// calculation records.
//
//     VELK_RAIZ=<drive> takra [JOB]        the whole job (the last one)
//     VELK_RAIZ=<drive> takra velklanza 2  the kind of programa.cfg
//
// Started by the driver (no argument, or a job) it generates the whole job:
//   1. the job read with the floor program's registrations, each floor
//      group read as the program's group choice reads it
//   2. the model made (calc/modelo); its refusals, each naming the element
//      and where it is, end the step with 4 before any file is touched
//   3. the job's main file kept as it was (drumel.h: the driver puts it
//      back when the road stops, so no stopped road leaves the job marked
//      calculated without results), and the job-named result set of an
//      earlier calculation deleted
//      (obra_borra_ficheros_calculo), so no later step pairs the new model
//      with an old forces file
//   4. FRONT/ELEMENTO.PRV, NODFIJOS.PRV, COACC.PRV and PARAMETR.PRV written
//      (mod_graba: temporaries renamed once all are whole, PARAMETR last)
//      with the paths of the job's EHP, EPG, MUR, DES and DSS
//   5. the job's shear-wall panel file (DEP skeleton, panelsst.h) and its
//      kept copy (DEQ, the same bytes), the wall model (MUR, grabamur.h) of
//      a job with walls, and the model listing MODELO.LST in the job's
//      temporary folder, through the step's output set
//   6. the calculation records set (calcobra.h), the unset support zones
//      of the column spans set from the floors that meet them (zonapoyo.h;
//      not for a job that goes on to the slab model, whose stop must leave
//      the job's spans as they were), and the job saved last
//   7. for a job with mesh slabs the slab hand-over (prulos.h): PRULOS.TMP,
//      CAMBNUD.TMP and BARRLOSA.DAT in the output set; a job without them
//      deletes those of an earlier job
//   and ends with 11 when PRULOS.TMP lists a mesh for the slab model
//   program, else 0.
// Started by the launcher, programa.cfg gives the kind after "/U /G:g":
//   "/J:g"   the model checked and listed for group g (0 the foundation)
//   "/I:g"   for groups g to the last
//   "/I"     for every group
// A kind writes the FRONT/ set without result paths (a checking model is no
// calculation, so the solver folder is not taken as the job's), and the
// listing with the summary of the chosen groups' levels; the job and its
// result files stay as they were; exit 0.
//
// Refused (exit 4, the reason listed): no job, a job that cannot be read, a
// floor group that cannot be read, an unknown or out-of-range kind, and
// every refusal of the model.
//
// Faults guarded against, on purpose: every refusal (the model's, the
// records') comes before any file is touched, so a refused job keeps its
// earlier result set, the solver's files and its job file as they were; the
// earlier result set is deleted before the new model is written, so no
// later step pairs a new model with an old forces file; the model's files
// are renamed into place only once all are whole, the job saved last.
//
// Not built yet: what prulos.h lists of the slab hand-over.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calcobra.h"
#include "datcalc.h"
#include "drumel.h"
#include "panelsst.h"
#include "prulos.h"
#include "zonapoyo.h"
#include "epobra.h"
#include "fichplan.h"
#include "fobra.h"
#include "geoobra.h"
#include "grabamod.h"
#include "grabamur.h"
#include "leeplant.h"
#include "listas.h"
#include "modelo.h"
#include "obra.h"
#include "obrapath.h"
#include "panyo.h"
#include "paso.h"
#include "planta.h"
#include "progvar.h"
#include "salpaso.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkstr.h"

#define MODULO_FUENTE "takra (TAKRA)"

namespace {

const paso_programa_t s_programa = {"takra", 0};

// The kind of pre-processing: the whole job, or a range of groups checked.
struct tipo_t {
    bool completo = true;
    uint16_t desde = 0;   // groups (0 the foundation)
    int hasta = -1;       // -1: to the last
    std::string nombre;
};

uint16_t grupo_de(paso_t *paso, const char *texto, const char *orden)
{
    char *fin = NULL;
    const long g = strtol(texto, &fin, 10);
    if (fin == texto || *fin != '\0' || g < 0 || g > 65535) paso_fracasa(paso, "Grupo no valido en %s", orden);
    return (uint16_t)g;
}

tipo_t tipo_de(paso_t *paso)
{
    tipo_t t;
    if (!paso->con_parametros) return t;
    for (int i = 0; i < paso->num_parametros; i++) {
        const char *o = paso->parametros[i];
        if (o == NULL || o[0] == '\0') continue;
        if (strcmp(o, "/U") == 0 || strncmp(o, "/G:", 3) == 0 || strcmp(o, s_programa.nombre) == 0) continue;
        if (strncmp(o, "/J:", 3) == 0) {
            t.completo = false;
            t.desde = t.hasta = grupo_de(paso, o + 3, o);
        } else if (strncmp(o, "/I:", 3) == 0) {
            t.completo = false;
            t.desde = grupo_de(paso, o + 3, o);
            t.hasta = -1;
        } else if (strcmp(o, "/I") == 0) {
            t.completo = false;
            t.desde = 0;
            t.hasta = -1;
        } else {
            paso_fracasa(paso, "Orden desconocida %s", o);
        }
        t.nombre = o;
    }
    return t;
}

// Each refusal as a line of the step; answers the first and how many more,
// for the step's error list.
std::string lista_negativas(paso_t *paso, const std::string &errores)
{
    std::string primera;
    int mas = 0;
    size_t i = 0;
    while (i < errores.size()) {
        size_t f = errores.find('\n', i);
        if (f == std::string::npos) f = errores.size();
        if (f > i) {
            const std::string l = errores.substr(i, f - i);
            paso_mensaje(paso, "%s", l.c_str());
            if (primera.empty()) primera = l;
            else mas++;
        }
        i = f + 1;
    }
    if (mas > 0) primera += " (y " + std::to_string(mas) + " mas)";
    return primera;
}

// The job's floor groups read as the program's group choice reads them;
// plantas[g] for group g (0 the foundation).
std::vector<planta_uni_t *> lee_grupos(paso_t *paso, obra_t *o)
{
    uni_registra_funciones_planta();
    progEje = PUNIDIR;
    std::vector<planta_uni_t *> plantas(o->numGrupos + 1u, nullptr);
    for (uint16_t g = 0; g <= o->numGrupos; g++) {
        vdefLectPlanta = CARGA_PLANTA_PROPIA;
        plantas[g] = fpl_lee_grupo(g, 0);
        vdefLectPlanta = 0;
        if (plantas[g] == NULL) paso_fracasa(paso, "No se puede leer el grupo %u de la obra %s", g, o->nombre);
    }
    return plantas;
}

// The slab hand-over, in the step's output set with the model's files.
void escribe_losas(paso_t *paso, const modelo_t *m, const obra_t *o, const std::vector<planta_uni_t *> &plantas)
{
    const char *tmp[3];
    const char *finales[3] = {PRL_FICH_PRULOS, PRL_FICH_CAMBNUD, PRL_FICH_BARRLOSA};
    for (int i = 0; i < 3; i++) {
        tmp[i] = sp_anyade(paso_salidas(paso), finales[i], SP_ANTES);
        if (tmp[i] == NULL) paso_fracasa(paso, "No se puede grabar %s", finales[i]);
    }
    std::string errores;
    if (!prl_graba(m, o, plantas.data(), tmp[0], tmp[1], tmp[2], &errores))
        paso_fracasa(paso, "No se pueden grabar las losas: %s", errores.c_str());
}

std::string ruta_tmp(const char *obra, const char *ext)
{
    char *r = opath_fichero_obra_tmp(obra, ext);
    std::string s = r != NULL ? r : "";
    cad_libera(r);
    return s;
}

void escribe_listado(paso_t *paso, const modelo_t *m, const obra_t *o, const tipo_t &t)
{
    char *final = opath_ruta_fichero(o->nombre, "TMP", "MODELO.LST", CIERTO);
    if (final == NULL) paso_fracasa(paso, "No se puede crear la carpeta de la obra %s", o->nombre);
    const char *tmp = sp_anyade(paso_salidas(paso), final, SP_ANTES);
    cad_libera(final);
    if (tmp == NULL) paso_fracasa(paso, "No se puede grabar el listado del modelo");
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(tmp, sistema, sizeof sistema);
    FILE *f = fopen(sistema, "wb");
    if (f == NULL) paso_fracasa(paso, "No se puede escribir %s", tmp);
    bool bien = fprintf(f, "OBRA %s\r\n", o->nombre) > 0;
    if (!t.completo) {
        const uint16_t hasta = t.hasta < 0 ? o->numGrupos : (uint16_t)t.hasta;
        uint16_t d, h, d2, h2;
        mod_niveles_grupo(o, t.desde, &d, &h);
        mod_niveles_grupo(o, hasta, &d2, &h2);
        bien = bien && fprintf(f, "PREPROCESO %s: GRUPOS %u A %u, NIVELES %u A %u\r\n", t.nombre.c_str(),
                               (unsigned)t.desde, (unsigned)hasta, (unsigned)d, (unsigned)h2) > 0;
        bien = bien && mod_resumen_niveles(m, d, h2, f);
    }
    bien = bien && mod_listado(m, f);
    if (fclose(f) != 0 || !bien) paso_fracasa(paso, "No se puede escribir el listado del modelo");
}

// The job's shear-wall panel file and its kept copy, which a later pass
// of the column design completes afresh.
void escribe_paneles(paso_t *paso, const modelo_t *m, const obra_t *o)
{
    const uint16_t numHip = obcmb_numHipFrontTotal(o->datosCalc);
    for (const char *ext : {".DEP", OBRA_EXT_COPIA_DEP}) {
        char *final = opath_fichero_obra_tmp(o->nombre, ext);
        if (final == NULL) paso_fracasa(paso, "No se puede crear la carpeta de la obra %s", o->nombre);
        const char *tmp = sp_anyade(paso_salidas(paso), final, SP_ANTES);
        cad_libera(final);
        std::string errores;
        if (tmp == NULL || !mod_graba_dep(m, o, numHip, tmp, &errores))
            paso_fracasa(paso, "No se puede grabar el fichero de pantallas: %s", errores.c_str());
    }
}

// The job's wall model, which the column design and the floor program read.
void escribe_muros(paso_t *paso, const modelo_t *m, const obra_t *o)
{
    char *final = opath_fichero_obra_tmp(o->nombre, ".MUR");
    if (final == NULL) paso_fracasa(paso, "No se puede crear la carpeta de la obra %s", o->nombre);
    const char *tmp = sp_anyade(paso_salidas(paso), final, SP_ANTES);
    cad_libera(final);
    std::string errores;
    if (tmp == NULL || !mod_graba_mur(m, o, tmp, &errores))
        paso_fracasa(paso, "No se puede grabar el fichero de muros: %s", errores.c_str());
}

int trabajo(paso_t *paso)
{
    const tipo_t tipo = tipo_de(paso);
    char *nombre = paso_nombre_obra(paso);
    if (nombre == NULL) paso_fracasa(paso, "No hay obra que calcular");
    ep_registra_servicios_obra();   // what the floor program registers before it reads a job
    obra_crea(&vdefObra, CIERTO, FALSO);
    vdefObra.nombre = nombre;
    paso_mensaje(paso, "Obra %s", nombre);
    if (!obra_lee(&vdefObra, NULL)) paso_fracasa(paso, "No se puede leer la obra %s", nombre);
    obra_t *o = &vdefObra;
    if (!o->con_estructura) paso_fracasa(paso, "La obra %s no tiene estructura que calcular", nombre);
    if (!tipo.completo && (tipo.desde > o->numGrupos || tipo.hasta > (int)o->numGrupos))
        paso_fracasa(paso, "La obra no tiene el grupo %u (%s)", (unsigned)tipo.desde, tipo.nombre.c_str());

    std::string errores;
    std::vector<planta_uni_t *> plantas = lee_grupos(paso, o);
    modelo_t *m = mod_genera(o, plantas.data(), &errores);
    if (m == NULL) {
        const std::string r = lista_negativas(paso, errores);
        paso_fracasa(paso, "El modelo de la obra %s no se puede generar: %s", nombre, r.c_str());
    }
    paso_mensaje(paso, "Modelo: %zu numeros, %zu pilares, %zu barras", m->numeros.size(), m->pilares.size(),
                 m->barras.size());
    for (const std::string &a : m->avisos) paso_mensaje(paso, "%s", a.c_str());

    const std::string ehp = ruta_tmp(nombre, ".EHP"), epg = ruta_tmp(nombre, ".EPG"), mur = ruta_tmp(nombre, ".MUR"),
                      des = ruta_tmp(nombre, ".DES"), dss = ruta_tmp(nombre, ".DSS");
    const mod_rutas_t rutas = {ehp.c_str(), epg.c_str(), mur.c_str(), des.c_str(), dss.c_str()};
    // the records are set in memory first: a model that cannot fill them
    // is refused before any file is touched
    if (tipo.completo && !mod_asigna_calculo(m, o, &errores)) {
        const std::string r = lista_negativas(paso, errores);
        paso_fracasa(paso, "Los datos de calculo de la obra %s no se pueden asignar: %s", nombre, r.c_str());
    }
    if (tipo.completo && !drumel_guarda_obra(nombre))
        paso_fracasa(paso, "No se puede guardar una copia de la obra %s antes de calcularla", nombre);
    if (tipo.completo) obra_borra_ficheros_calculo(nombre);   // no mixed set, whatever stops later
    if (!mod_graba(m, tipo.completo ? &rutas : NULL, &errores)) {
        const std::string r = lista_negativas(paso, errores);
        paso_fracasa(paso, "No se pueden grabar los ficheros del modelo: %s", r.c_str());
    }
    if (tipo.completo && !m->paneles.empty()) escribe_paneles(paso, m, o);
    if (tipo.completo && !m->muros.empty()) escribe_muros(paso, m, o);
    const uint32_t mallas = tipo.completo ? prl_num_mallas(o, plantas.data()) : 0u;
    if (mallas > 0) escribe_losas(paso, m, o, plantas);
    else if (tipo.completo) prl_borra();   // no hand-over of an earlier job is left for the slab program
    escribe_listado(paso, m, o, tipo);
    paso_confirma(paso);

    int codigo = PASO_FIN_BIEN;
    if (tipo.completo) {
        // the support zones go with the calculation records; a road that
        // stops here for the slab model leaves the job's spans as they were
        if (mallas == 0) {
            const uint32_t zonas = mod_asigna_zonas_apoyo(o, plantas.data());
            if (zonas > 0) paso_mensaje(paso, "Zonas de apoyo de pilares asignadas: %u", (unsigned)zonas);
        }
        obra_graba(o);
        paso_mensaje(paso, "Obra %s grabada con sus datos de calculo", nombre);
        if (mallas > 0) {
            paso_mensaje(paso, "La obra tiene %u mallas de losas que calcular", (unsigned)mallas);
            codigo = PASO_FIN_LOSAS;
        }
    } else {
        paso_mensaje(paso, "Preproceso %s comprobado", tipo.nombre.c_str());
    }
    mod_libera(m);
    for (planta_uni_t *pl : plantas)
        if (pl != NULL) pl_borra(pl);
    progEje = 0;
    fpl_libera_funciones_cambios_carga_planta();
    lpl_libera_funciones_cambios_lectura_planta();
    obra_libera(&vdefObra);
    return codigo;
}

}   // namespace

int main(int argc, char **argv) { return paso_main(argc, argv, &s_programa, trabajo); }
