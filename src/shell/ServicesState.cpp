/*
 * Holds the run's single ServicesState, built on first use; a reset replaces its contents in
 * place.
 */
#include "shell/ServicesState.h"

namespace bonbon {
namespace {

ServicesState& Instance() {
    static ServicesState services;
    return services;
}

}  // namespace

ServicesState& Services() {
    return Instance();
}

void ResetServices() {
    Instance() = ServicesState();
}

}  // namespace bonbon
