// lumbraedi.cpp - the head of the composition file and its whole-file write.
#include "lumbraedi.h"

#include <cerrno>
#include <cstring>

// Writes and reads the head of the composition file and replaces the file as a whole. Saving
// checks the head, writes it and the caller's part to a temporary, and passes that to
// ctxt_cierra_sustituyendo to take the final name. Reading accepts two forms of head and applies
// the same ranges as saving. The one shared state is this hook, NULL unless set, which is handed
// on at the end of a save.
static lumbraedi_gancho_t s_gancho = NULL;

void lumbraedi_pon_gancho(lumbraedi_gancho_t gancho) { s_gancho = gancho; }

// A NULL directory means ".", and a separator is added only where none ends the text: "COMP" gives
// "COMP/LUMBRA.EDI", and "COMP/" gives the same.
static std::string ruta(const char *directorio, const char *nombre)
{
    std::string r = directorio != NULL ? directorio : ".";
    if (!r.empty() && r.back() != '/' && r.back() != '\\') r += '/';
    return r + nombre;
}

std::string lumbraedi_ruta(const char *directorio) { return ruta(directorio, LUMBRAEDI_FICHERO); }

static void graba_linea(FILE *f, uint32_t v)
{
    ctxt_graba_ulong(f, v);
    ctxt_fin_linea(f);
}

void lumbraedi_graba_cabecera(const lumbraedi_cabecera_t *c, FILE *f)
{
    graba_linea(f, LUMBRAEDI_MARCA);
    graba_linea(f, LUMBRAEDI_VERSION);
    graba_linea(f, c->cont_de_planos);
    graba_linea(f, c->num_arrays);
    graba_linea(f, c->num_tablas);
}

BOOL lumbraedi_lee_cabecera(lumbraedi_cabecera_t *c, ctxt_t *t)
{
    // Filled locally so that *c changes only when the whole head has been accepted.
    lumbraedi_cabecera_t leida = {0, 0, 0, 0};
    uint32_t primero;
    if (!ctxt_lee_ulong(t, &primero)) return FALSO;
    // A first value of 12 is an older head with counter 12 and version 0; after 65535 the version
    // and then the counter follow.
    if (primero == LUMBRAEDI_MARCA) {
        uint32_t version;
        if (!ctxt_lee_ulong(t, &version)) return FALSO;
        if (version != LUMBRAEDI_VERSION) return ctxt_falla(t, "versión desconocida del fichero de composición");
        leida.version = (uint16_t)version;
        if (!ctxt_lee_ulong(t, &leida.cont_de_planos)) return FALSO;
    } else {
        leida.cont_de_planos = primero;
    }
    if (leida.cont_de_planos > 65535u) return ctxt_falla(t, "contador de planos mayor que 65535");
    if (!ctxt_lee_ulong(t, &leida.num_arrays)) return FALSO;
    if (leida.num_arrays == 0) return ctxt_falla(t, "composición sin conjuntos de planos");
    if (leida.num_arrays > 65535u) return ctxt_falla(t, "más de 65535 conjuntos de planos");
    if (!ctxt_lee_ulong(t, &leida.num_tablas)) return FALSO;
    *c = leida;
    return CIERTO;
}

BOOL lumbraedi_graba(const char *directorio, const lumbraedi_cabecera_t *cabecera, lumbraedi_escritor_t escritor,
                     void *datos, std::string *error)
{
    const std::string final_ = ruta(directorio, LUMBRAEDI_FICHERO);
    const std::string temporal = ruta(directorio, LUMBRAEDI_TEMPORAL);
    auto falla = [&](const std::string &motivo) {
        if (error != NULL) *error = final_ + " no se ha grabado (" + motivo + "); queda la composición anterior";
        return FALSO;
    };
    if (cabecera == NULL) return falla("sin cabecera");
    // Same limits as lumbraedi_lee_cabecera, tested before the temporary is opened so that a
    // refused head touches nothing on disk.
    if (cabecera->num_arrays == 0 || cabecera->num_arrays > 65535u || cabecera->cont_de_planos > 65535u)
        return falla("cabecera que no se podría leer");
    FILE *f = fopen(temporal.c_str(), "wb");
    if (f == NULL) return falla(strerror(errno));
    lumbraedi_graba_cabecera(cabecera, f);
    std::string motivo;
    if (escritor != NULL && !escritor(f, datos, &motivo)) {
        fclose(f);
        remove(temporal.c_str());
        return falla(motivo.empty() ? "datos que no se pueden grabar" : motivo);
    }
    // Cleared so that an errno left by earlier calls is not reported as the reason for this
    // failure.
    errno = 0;
    if (!ctxt_cierra_sustituyendo(f, temporal.c_str(), final_.c_str(), s_gancho))
        return falla(errno != 0 ? strerror(errno) : "escritura interrumpida");
    return CIERTO;
}
